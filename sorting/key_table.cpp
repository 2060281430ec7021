#include "sorting/key_table.h"

#include <utility>

namespace shop::sorting {

void shell_sort_keys(std::span<KeyEntry> chunk) {
  // Written over positions 1 to n as the procedure counts them.
  const long n = static_cast<long>(chunk.size());
  auto at = [&chunk](long position) -> KeyEntry& { return chunk[position - 1]; };
  if (n <= 1) return;
  long g = n;
  do {
    g = g / 3 + 1;
    for (long i = 1; i <= n - g; ++i) {
      if (!(at(i + g).key <= at(i).key)) continue;
      KeyEntry t = std::move(at(i + g));
      long j = i;
      do {
        at(j + g) = std::move(at(j));
        j -= g;
      } while (!(j <= 0 || at(j).key <= t.key));
      at(j + g) = std::move(t);
    }
  } while (g > 1);
}

}  // namespace shop::sorting
