#pragma once
// The shop's gap sort, as its programs sort their key tables and job indexes: gaps n/3 + 1 down
// to 1, each element moved back past the larger ones. It is not stable, and the order in which
// it leaves equal keys shows in the files and reports, so programs that must match the shop's
// results use this sort and no other.
#include <cstddef>
#include <span>
#include <utility>

namespace shop {

// Sorts items ascending by `less` (a strict order on the keys).
template <typename T, typename Less>
void shell_sort(std::span<T> items, Less less) {
  // Written over positions 1 to n as the procedure counts them.
  const long n = static_cast<long>(items.size());
  if (n <= 1) return;
  auto at = [&items](long position) -> T& { return items[static_cast<std::size_t>(position - 1)]; };
  long gap = n;
  do {
    gap = gap / 3 + 1;
    for (long i = 1; i <= n - gap; ++i) {
      if (less(at(i), at(i + gap))) continue;
      T moving = std::move(at(i + gap));
      long j = i;
      do {
        at(j + gap) = std::move(at(j));
        j -= gap;
      } while (!(j <= 0 || !less(moving, at(j))));
      at(j + gap) = std::move(moving);
    }
  } while (gap > 1);
}

}  // namespace shop
