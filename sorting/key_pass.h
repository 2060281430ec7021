#pragma once
// One key pass: a data file in, one sorted key file out, never more than a chunk of keys in
// memory. The data file is read chunk by chunk; each chunk is sorted (shell_sort_keys) and
// written as a run file; the runs are merged one after another into "CDEST.TMP", the later run
// first on equal keys; the result is copied over the key file in place.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/records/record_file.h"

namespace shop::sorting {

// The records of one chunk: first, first + step, ... (count of them).
struct Chunk {
  std::int64_t first = 0;
  std::int64_t step = 1;
  std::int64_t count = 0;
  bool operator==(const Chunk&) const = default;
};
using ChunkPlan = std::vector<Chunk>;

// The customer passes over a file of record_count records (record 1, the header, included),
// chunk_size records a chunk: F = INT(N / C) full chunks, the first from record 2, the others
// from their first record; then, when R = N - F x C > 0, one more chunk of the R records left
// (from record 2 when there is no full chunk, which leaves it empty for N = 1).
ChunkPlan customer_chunk_plan(std::int64_t record_count, std::int64_t chunk_size);

// The job passes: one record a job, the job's first record (2, 9, 16, ...). F = INT(N / C) full
// chunks of C / 7 jobs, then one chunk of the whole groups of 7 left over, when there are any.
// A file of fewer than 7 records gives no chunk at all.
ChunkPlan job_chunk_plan(std::int64_t record_count, std::int64_t chunk_size);

// Builds the key of one data record (its bytes as read); the key must have the pass's width.
using KeyBuilder = std::function<std::string(std::span<const std::uint8_t> record)>;

struct KeyPassParameters {
  RecordFile* data_file = nullptr;  // open; the chunks are read from it
  ChunkPlan chunks;
  KeyBuilder build_key;
  std::size_t record_length = 0;    // of the runs and the key file: 4 + key width
  std::string directory;            // data_path, where every file of the pass lies
  std::string run_prefix;           // "CKEY" or "JKEY"
  std::string key_file;             // "CUSTKEY.REC" ...
  std::int64_t key_file_count = 0;  // W, the count for record 1 of the key file
  OpenKind runs_written_as = OpenKind::SortExclusive;  // as each run is written
  OpenKind key_file_opened_as = OpenKind::SortExclusive;
  std::function<void()> after_chunks;  // runs after the last chunk, before the merge
  int step_base = 0;                // the pass's step number (sort_steps.h)
};

// What a pass did, for the benchmark and the tests.
struct KeyPassResult {
  std::int64_t keys = 0;  // keys sorted into the key file
  int runs = 0;           // run files written
};

// Runs the pass: clears the merge leftovers of a stopped run, reads and sorts the chunks into
// runs prefix1.TMP, prefix2.TMP, ..., runs after_chunks, closes all files, merges the runs (a
// single run is renamed to "CDEST.TMP"), then writes records 1 to W of "CDEST.TMP" over the key
// file, record 1 as the count W followed by blanks, and deletes "CDEST.TMP". The key file is
// never shortened: records past W keep what an earlier, longer run left there. A plan without
// any chunk still makes one run without keys. work_counter holds the last merge's record count.
// On return all files are closed and no run file, "CTEMP" or "CDEST.TMP" of the pass is left.
// Failures raise ShopError and leave the files as the failing step left them.
KeyPassResult key_pass(const KeyPassParameters& pass);

}  // namespace shop::sorting
