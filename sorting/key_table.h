#pragma once
// The sorter's in-memory key table: one chunk of keys with the record numbers they point to, and
// the sort that orders it before it is written as a run file.
#include <cstddef>
#include <span>
#include <string>

namespace shop::sorting {

// At most this many keys are held at a time; the chunk sizes of the passes keep to it.
constexpr std::size_t kKeyTableSize = 1000;

// One position of the table: the key exactly as its pass built it (fixed width, no trimming)
// and the record number in the data file, kept as the single the key files store.
struct KeyEntry {
  std::string key;
  float record_number = 0;
};

// Sorts the chunk in place by key, byte by byte by character code, each record number moving
// with its key. The chunk's entries are the table's positions 1 to n in the order they were read
// (position p is chunk[p - 1]).
//
// The procedure is the shop's own diminishing-gap insertion sort (gaps INT(g / 3) + 1 from n
// down to 1; for n = 999: 334, 112, 38, 13, 5, 2, 1), and it is kept exactly: an entry moves
// past an equal entry g places before it, and an insertion stops at the first entry not greater
// than it. The order in which it leaves equal keys shows in the key files, so no other sort may
// take its place.
void shell_sort_keys(std::span<KeyEntry> chunk);

}  // namespace shop::sorting
