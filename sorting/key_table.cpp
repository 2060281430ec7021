/*
 * Orders a chunk by key alone; shell_sort's moves settle the equal keys.
 */
#include "sorting/key_table.h"

#include "common/sort/shell_sort.h"

namespace shop::sorting {

void shell_sort_keys(std::span<KeyEntry> chunk) {
  shell_sort(chunk, [](const KeyEntry& a, const KeyEntry& b) { return a.key < b.key; });
}

}  // namespace shop::sorting
