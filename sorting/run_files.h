#pragma once
// The layout the sorter's runs share with the key file being built (record length 4 + key
// width): record 1 holds the count (keys + 1) as a single in bytes 0-3, blanks after it; records
// 2 onwards are key records, the record number as a single, then the key, in ascending key
// order. And the sorter's temporary files in data_path: its own, made under names nobody can
// predict (temporary_name_prefix), and those that earlier sorters left behind when they were
// stopped ("CTEMP", "CDEST.TMP").
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "sorting/key_table.h"

namespace shop::sorting {

constexpr std::string_view kMergeOutputName = "CTEMP";
constexpr std::string_view kMergedResultName = "CDEST.TMP";
constexpr std::string_view kTemporarySuffix = ".TMP";

// Record 1 of a run: count as a single, blanks to the record length.
void encode_count_record(std::span<std::uint8_t> record, std::int64_t count);
// A key record: the record number as a single, then the key's bytes (the key must be
// record length - 4 bytes wide).
void encode_key_record(std::span<std::uint8_t> record, const KeyEntry& entry);
// The key part of a key record (bytes 4 onwards).
inline std::span<const std::uint8_t> key_bytes(std::span<const std::uint8_t> record) {
  return record.subspan(4);
}

// The start of the names of a pass's temporary files: the run prefix ("CKEY" or "JKEY") and a
// dash, followed by random letters and ".TMP" ("CKEY-7Q2M9XKA.TMP").
std::string temporary_name_prefix(std::string_view run_prefix);

// Deletes what a stopped sort of this family left in dir: its temporary files (a sorter holds
// the sorter lock on its data file for its whole run, so none of them belongs to a running
// sort); the numbered run files (prefix + n + ".TMP") that sorters merging one run after another
// wrote; and "CTEMP" and "CDEST.TMP", which would make a rename to "CDEST.TMP" fail on every
// run of such a sorter. One of the latter that another program holds open belongs to a sort
// running now: err::kPermissionDenied (70), left in place.
void clear_leftovers(const std::string& dir, std::string_view run_prefix);

}  // namespace shop::sorting
