#pragma once
// One key pass: a data file in, one sorted key file out. The data file is read chunk by chunk
// (never more than a chunk of keys in the key table); each chunk is sorted (shell_sort_keys)
// into a run; the runs are held in memory under a budget and spilled beyond it (sorted_runs.h);
// then all of them are merged at once, the later run first on equal keys, into the key file,
// which is written whole and renamed over the previous one (key_file_writer.h).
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

// The memory a pass may hold for its runs and their buffers. Beyond it the runs are spilled.
constexpr std::size_t kMergeMemoryBudget = 64 * 1024 * 1024;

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
  std::size_t memory_budget = kMergeMemoryBudget;
  // Told the number of keys handed to the key file so far, after each one (for the tests that
  // stop a pass at a chosen point).
  std::function<void(std::int64_t keys)> after_key_written;
};

// What a pass did, for the benchmark and the tests.
struct KeyPassResult {
  std::int64_t keys = 0;            // keys sorted into the key file
  int runs = 0;                     // sorted chunks
  int spills = 0;                   // times the runs held in memory went to the spill file
  std::uint64_t bytes_written = 0;  // to the spill file and the key file
  std::size_t peak_memory = 0;      // the most held at once for runs and buffers
};

// Runs the pass: clears what a stopped sort of the family left (run_files.h), reads and sorts
// the chunks into runs, runs after_chunks, closes all files, then merges every run into the key
// file: record 1 the count W followed by blanks, records 2 to W the keys in order; the key file
// is never shortened, so what lies past W stays as an earlier, longer run left it. A plan
// without any chunk still gives a key file with its count and no keys. With more than one run,
// work_counter ends as the merge's record count, keys + 1, as the chain of two-way merges left
// it. The previous key file stays whole until the new one replaces it; on return all files are
// closed and nothing temporary is left. Failures raise ShopError after what the pass wrote is
// removed.
KeyPassResult key_pass(const KeyPassParameters& pass);

}  // namespace shop::sorting
