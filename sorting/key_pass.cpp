#include "sorting/key_pass.h"

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/records/file_names.h"
#include "common/records/file_operations.h"
#include "sorting/key_table.h"
#include "common/records/record_block_stream.h"
#include "sorting/run_files.h"
#include "sorting/sort_steps.h"

namespace shop::sorting {

namespace {

constexpr int kJobGroup = 7;

// Reads, sorts and writes every chunk of the plan; returns the runs written and keys sorted.
KeyPassResult write_sorted_runs(const KeyPassParameters& pass) {
  ChunkPlan chunks = pass.chunks;
  // A job file too short for one job still gets a key file, with a count and no keys.
  if (chunks.empty()) chunks.push_back(Chunk{2, 1, 0});

  KeyPassResult result;
  RecordBlockReader reader(*pass.data_file);
  std::vector<KeyEntry> table;
  table.reserve(kKeyTableSize);
  for (const Chunk& chunk : chunks) {
    set_step(pass.step_base + step::kReadChunks);
    table.clear();
    for (std::int64_t i = 0; i < chunk.count; ++i) {
      const std::int64_t record_number = chunk.first + i * chunk.step;
      table.push_back(KeyEntry{pass.build_key(reader.record(record_number)),
                               static_cast<float>(record_number)});
    }
    shell_sort_keys(table);
    set_step(pass.step_base + step::kWriteRun);
    ++result.runs;
    write_run(join_path(pass.directory, run_file_name(pass.run_prefix, result.runs)),
              pass.record_length, pass.runs_written_as, table);
    result.keys += static_cast<std::int64_t>(table.size());
  }
  return result;
}

// Merges runs 1 to `runs` into "CDEST.TMP", one run after the other.
void merge_all_runs(const KeyPassParameters& pass, int runs) {
  const std::string merged = join_path(pass.directory, kMergedResultName);
  std::string current = join_path(pass.directory, run_file_name(pass.run_prefix, 1));
  if (runs == 1) {
    rename_file(current, merged);
    return;
  }
  for (int k = 2; k <= runs; ++k) {
    const std::string next = join_path(pass.directory, run_file_name(pass.run_prefix, k));
    const std::int64_t written = merge_runs(current, next, pass.directory, pass.record_length);
    common_block().set_number(slot::kWorkCounter, static_cast<float>(written));
    finish_merge(current, next, pass.directory);
    current = merged;
  }
}

// Records 1 to W of "CDEST.TMP" over the key file, record 1 as the count; then "CDEST.TMP" goes.
void copy_into_key_file(const KeyPassParameters& pass) {
  const std::string merged = join_path(pass.directory, kMergedResultName);
  RecordFile source;
  RecordFile key_file;
  source.open(merged, pass.record_length, OpenKind::SortExclusive);
  key_file.open(join_path(pass.directory, pass.key_file), pass.record_length,
                pass.key_file_opened_as);
  {
    RecordBlockReader reader(source);
    RecordBlockWriter writer(key_file, 1);
    std::vector<std::uint8_t> count_record(pass.record_length);
    encode_count_record(count_record, pass.key_file_count);
    writer.append(count_record);
    for (std::int64_t r = 2; r <= pass.key_file_count; ++r) writer.append(reader.record(r));
    writer.flush();
  }
  key_file.close();
  source.close();
  delete_file(merged);
}

}  // namespace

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
  clear_merge_leftovers(pass.directory);
  KeyPassResult result = write_sorted_runs(pass);
  if (pass.after_chunks) pass.after_chunks();
  // The data files are done with; the merge works on the runs alone.
  close_all_files();
  set_step(pass.step_base + step::kMerge);
  merge_all_runs(pass, result.runs);
  set_step(pass.step_base + step::kCopyKeyFile);
  copy_into_key_file(pass);
  return result;
}

}  // namespace shop::sorting
