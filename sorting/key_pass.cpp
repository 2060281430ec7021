/*
 * Turns one data file into one sorted key file, and plans which records each chunk reads. key_pass
 * drives the work: sort_chunks feeds the planned records through build_key into a table that is
 * sorted and handed to SortedRuns, and write_key_file then merges those runs into a KeyFileWriter.
 * SortedRuns carries the keys between the two, so the chunks must all be added before the merge
 * starts.
 */
#include "sorting/key_pass.h"

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/records/record_block_stream.h"
#include "sorting/key_file_writer.h"
#include "sorting/key_table.h"
#include "sorting/run_files.h"
#include "sorting/sort_steps.h"
#include "sorting/sorted_runs.h"

namespace shop::sorting {

namespace {

// Records per job, and so the stride from one job's first record to the next.
constexpr int kJobGroup = 7;

std::int64_t keys_planned(const ChunkPlan& chunks) {
  std::int64_t keys = 0;
  for (const Chunk& chunk : chunks) keys += chunk.count;
  return keys;
}

// Reads and sorts every chunk of the plan into a run.
void sort_chunks(const KeyPassParameters& pass, SortedRuns& runs) {
  ChunkPlan chunks = pass.chunks;
  // A job file too short for one job still gets a key file, with a count and no keys.
  if (chunks.empty()) chunks.push_back(Chunk{2, 1, 0});

  RecordBlockReader reader(*pass.data_file);
  std::vector<KeyEntry> table;
  table.reserve(kKeyTableSize);
  for (const Chunk& chunk : chunks) {
    // Set again for each chunk, since writing the previous run moved the step on.
    set_step(pass.step_base + step::kReadChunks);
    table.clear();
    for (std::int64_t i = 0; i < chunk.count; ++i) {
      const std::int64_t record_number = chunk.first + i * chunk.step;
      table.push_back(KeyEntry{pass.build_key(reader.record(record_number)),
                               static_cast<float>(record_number)});
    }
    shell_sort_keys(table);
    set_step(pass.step_base + step::kWriteRun);
    runs.add(table);
  }
}

// Merges the runs into the key file and puts it in place of the previous one.
std::uint64_t write_key_file(const KeyPassParameters& pass, SortedRuns& runs) {
  KeyFileWriter key_file(pass.directory, pass.key_file, pass.run_prefix, pass.record_length,
                         pass.key_file_count, pass.key_file_opened_as, runs.plan().write_buffer);
  // The callback comes after append, so the number it gets includes the key just handed over.
  runs.merge_into([&](const std::uint8_t* record) {
    key_file.append(record);
    if (pass.after_key_written) pass.after_key_written(key_file.appended());
  });
  set_step(pass.step_base + step::kCopyKeyFile);
  key_file.commit();
  return key_file.bytes_written();
}

}  // namespace

// For N = 2500 and C = 1000 this gives {2, 1, 999}, {1001, 1, 1000} and {2001, 1, 500}. Only the
// first chunk has s = 2, which passes over the header and costs it one record.
ChunkPlan customer_chunk_plan(std::int64_t record_count, std::int64_t chunk_size) {
  ChunkPlan plan;
  const std::int64_t full = record_count / chunk_size;
  const std::int64_t rest = record_count - full * chunk_size;
  for (std::int64_t k = 1; k <= full; ++k) {
    const std::int64_t s = k == 1 ? 2 : 1;
    plan.push_back(Chunk{(k - 1) * chunk_size + s, 1, chunk_size - s + 1});
  }
  if (rest > 0) {
    const std::int64_t s = full == 0 ? 2 : 1;
    plan.push_back(Chunk{full * chunk_size + s, 1, rest - s + 1});
  }
  return plan;
}

// The chunk size must be a multiple of 7, or later chunks would start off the jobs' first records.
// N = 1500 and C = 700 give {2, 7, 100}, {702, 7, 100} and {1402, 7, 14}: of the 100 records left
// over, 98 form whole groups.
ChunkPlan job_chunk_plan(std::int64_t record_count, std::int64_t chunk_size) {
  ChunkPlan plan;
  const std::int64_t full = record_count / chunk_size;
  const std::int64_t rest_in_groups = (record_count - full * chunk_size) / kJobGroup * kJobGroup;
  // Within a chunk j = 1, 8, 15, ... takes record (k - 1) x C + j + 1.
  for (std::int64_t k = 1; k <= full; ++k) {
    plan.push_back(Chunk{(k - 1) * chunk_size + 2, kJobGroup, (chunk_size - 1) / kJobGroup + 1});
  }
  if (rest_in_groups > 0) {
    plan.push_back(Chunk{full * chunk_size + 2, kJobGroup, rest_in_groups / kJobGroup});
  }
  return plan;
}

KeyPassResult key_pass(const KeyPassParameters& pass) {
  clear_leftovers(pass.directory, pass.run_prefix);
  // Built only after the clearing, which deletes files by this same name prefix and would take the
  // pass's own with them.
  SortedRuns runs(pass.record_length, pass.memory_budget, keys_planned(pass.chunks),
                  pass.directory, temporary_name_prefix(pass.run_prefix));
  sort_chunks(pass, runs);
  if (pass.after_chunks) pass.after_chunks();
  // The data files are done with; the merge works on the runs alone.
  close_all_files();
  set_step(pass.step_base + step::kMerge);
  if (runs.runs() > 1) {
    common_block().set_number(slot::kWorkCounter,
                              static_cast<float>(keys_planned(pass.chunks) + 1));
  }
  KeyPassResult result;
  result.keys = keys_planned(pass.chunks);
  result.runs = runs.runs();
  result.bytes_written = write_key_file(pass, runs) + runs.bytes_spilled();
  result.spills = runs.spills();
  result.peak_memory = runs.peak_memory();
  return result;
}

}  // namespace shop::sorting
