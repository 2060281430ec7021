#pragma once
// The sorter's temporary files in data_path, all with the record length of the key file being
// built (4 + key width):
//   prefix + n + ".TMP"  run n of a pass ("CKEY1.TMP" for customers, "JKEY1.TMP" for jobs): one
//                        sorted chunk;
//   "CTEMP"              the output of one merge step;
//   "CDEST.TMP"          the merged result so far, copied into the key file at the end.
// Record 1 of each holds the count (keys + 1) as a single in bytes 0-3, blanks after it; only
// that count is trusted, so a longer leftover of an earlier run does no harm. Records 2 onwards
// are key records: the record number as a single, then the key, in ascending key order.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/records/record_file.h"
#include "sorting/key_table.h"

namespace shop::sorting {

constexpr std::string_view kMergeOutputName = "CTEMP";
constexpr std::string_view kMergedResultName = "CDEST.TMP";

// prefix + n + ".TMP", n in plain decimal digits ("CKEY1.TMP").
std::string run_file_name(std::string_view prefix, int run);

// Record 1 of a run: count as a single, blanks to the record length.
void encode_count_record(std::span<std::uint8_t> record, std::int64_t count);
// A key record: the record number as a single, then the key's bytes (the key must be
// record length - 4 bytes wide).
void encode_key_record(std::span<std::uint8_t> record, const KeyEntry& entry);
// The key part of a key record (bytes 4 onwards).
inline std::span<const std::uint8_t> key_bytes(std::span<const std::uint8_t> record) {
  return record.subspan(4);
}

// Writes the sorted chunk as a run file: opened under `kind` with the record length, record 1
// the count (chunk size + 1), then position i of the chunk as record i + 1. Closed on return.
void write_run(const std::string& full_name, std::size_t record_length, OpenKind kind,
               std::span<const KeyEntry> chunk);

// Merges the sorted files a and b into "CTEMP" in dir, all opened exclusively with the record
// length. On equal keys the entry of b, the later run, goes first. Returns the number of records
// written to "CTEMP", its count record included (keys of both + 1). The three files are closed
// on return.
std::int64_t merge_runs(const std::string& a, const std::string& b, const std::string& dir,
                        std::size_t record_length);

// After merge_runs: closes all files, deletes a and b (a failed deletion is passed over) and
// renames "CTEMP" to "CDEST.TMP" in dir.
void finish_merge(const std::string& a, const std::string& b, const std::string& dir);

// Deletes "CTEMP" and "CDEST.TMP" in dir when they are there: the leftovers of a run that was
// stopped, which would otherwise make the rename to "CDEST.TMP" fail on every later run. A file
// that another program holds open is not a leftover: err::kPermissionDenied (70), left in place.
void clear_merge_leftovers(const std::string& dir);

}  // namespace shop::sorting
