#pragma once
// The key pass as the shop's sorter first did it, kept as the reference that the merge of all
// runs at once is checked against: every chunk written as a numbered run file (prefix1.TMP,
// prefix2.TMP, ...), the runs merged one after another into the result so far ("CTEMP", renamed
// to "CDEST.TMP"), the later run first on equal keys, and the result copied over the key file in
// place. Its cost grows with the square of the file, so it is for small test files only.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/records/encoding.h"
#include "common/records/file_names.h"
#include "common/records/file_operations.h"
#include "common/records/record_block_stream.h"
#include "common/records/record_file.h"
#include "sorting/key_pass.h"
#include "sorting/key_table.h"
#include "sorting/run_files.h"

namespace shop::testing::sort_tests::chain {

inline std::string run_file_name(std::string_view prefix, int run) {
  return std::string(prefix) + std::to_string(run) + ".TMP";
}

inline std::int64_t count_of(std::span<const std::uint8_t> count_record) {
  return to_int32(decode_single(count_record.first(4)));
}

// The sorted chunk as a run file: record 1 the count (chunk size + 1), then the keys.
inline void write_run(const std::string& full_name, std::size_t record_length,
                      std::span<const sorting::KeyEntry> chunk) {
  RecordFile run;
  run.open(full_name, record_length, OpenKind::SortExclusive);
  std::vector<std::uint8_t> record(record_length);
  RecordBlockWriter writer(run, 1);
  sorting::encode_count_record(record, static_cast<std::int64_t>(chunk.size()) + 1);
  writer.append(record);
  for (const sorting::KeyEntry& entry : chunk) {
    sorting::encode_key_record(record, entry);
    writer.append(record);
  }
  writer.flush();
}

// Merges the sorted files a and b into "CTEMP" in dir, b's entry first on equal keys; returns
// the records written, the count record included.
inline std::int64_t merge_two(const std::string& a, const std::string& b, const std::string& dir,
                              std::size_t record_length) {
  RecordFile file_a;
  RecordFile file_b;
  RecordFile out;
  file_a.open(a, record_length, OpenKind::SortExclusive);
  file_b.open(b, record_length, OpenKind::SortExclusive);
  out.open(join_path(dir, sorting::kMergeOutputName), record_length, OpenKind::SortExclusive);
  RecordBlockReader read_a(file_a);
  RecordBlockReader read_b(file_b);
  RecordBlockWriter writer(out, 1);
  const std::int64_t count_a = count_of(read_a.record(1));
  const std::int64_t count_b = count_of(read_b.record(1));
  std::vector<std::uint8_t> count_record(record_length);
  sorting::encode_count_record(count_record, count_a + count_b - 1);
  writer.append(count_record);
  std::int64_t next_a = 2;
  std::int64_t next_b = 2;
  while (next_a <= count_a && next_b <= count_b) {
    const std::span<const std::uint8_t> entry_a = read_a.record(next_a);
    const std::span<const std::uint8_t> entry_b = read_b.record(next_b);
    const auto key_a = sorting::key_bytes(entry_a);
    const auto key_b = sorting::key_bytes(entry_b);
    if (std::lexicographical_compare(key_a.begin(), key_a.end(), key_b.begin(), key_b.end())) {
      writer.append(entry_a);
      ++next_a;
    } else {
      writer.append(entry_b);
      ++next_b;
    }
  }
  for (; next_b <= count_b; ++next_b) writer.append(read_b.record(next_b));
  for (; next_a <= count_a; ++next_a) writer.append(read_a.record(next_a));
  writer.flush();
  return count_a + count_b - 1;
}

// After merge_two: a and b deleted, "CTEMP" renamed to "CDEST.TMP".
inline void finish_merge(const std::string& a, const std::string& b, const std::string& dir) {
  close_all_files();
  std::filesystem::remove(a);
  std::filesystem::remove(b);
  rename_file(join_path(dir, sorting::kMergeOutputName), join_path(dir, sorting::kMergedResultName));
}

// The whole pass, with the parameters the passes give the engine.
inline sorting::KeyPassResult key_pass(const sorting::KeyPassParameters& pass) {
  sorting::ChunkPlan chunks = pass.chunks;
  if (chunks.empty()) chunks.push_back(sorting::Chunk{2, 1, 0});
  sorting::KeyPassResult result;
  {
    RecordBlockReader reader(*pass.data_file);
    std::vector<sorting::KeyEntry> table;
    for (const sorting::Chunk& chunk : chunks) {
      table.clear();
      for (std::int64_t i = 0; i < chunk.count; ++i) {
        const std::int64_t record_number = chunk.first + i * chunk.step;
        table.push_back(sorting::KeyEntry{pass.build_key(reader.record(record_number)),
                                          static_cast<float>(record_number)});
      }
      sorting::shell_sort_keys(table);
      ++result.runs;
      write_run(join_path(pass.directory, run_file_name(pass.run_prefix, result.runs)),
                pass.record_length, table);
      result.keys += static_cast<std::int64_t>(table.size());
    }
  }
  if (pass.after_chunks) pass.after_chunks();
  close_all_files();

  const std::string merged = join_path(pass.directory, sorting::kMergedResultName);
  std::string current = join_path(pass.directory, run_file_name(pass.run_prefix, 1));
  if (result.runs == 1) rename_file(current, merged);
  for (int k = 2; k <= result.runs; ++k) {
    const std::string next = join_path(pass.directory, run_file_name(pass.run_prefix, k));
    const std::int64_t written = merge_two(current, next, pass.directory, pass.record_length);
    common_block().set_number(slot::kWorkCounter, static_cast<float>(written));
    finish_merge(current, next, pass.directory);
    current = merged;
  }

  // Records 1 to W over the key file in place, record 1 as the count.
  RecordFile source;
  RecordFile key_file;
  source.open(merged, pass.record_length, OpenKind::SortExclusive);
  key_file.open(join_path(pass.directory, pass.key_file), pass.record_length,
                pass.key_file_opened_as);
  {
    RecordBlockReader reader(source);
    RecordBlockWriter writer(key_file, 1);
    std::vector<std::uint8_t> count_record(pass.record_length);
    sorting::encode_count_record(count_record, pass.key_file_count);
    writer.append(count_record);
    for (std::int64_t r = 2; r <= pass.key_file_count; ++r) writer.append(reader.record(r));
    writer.flush();
  }
  key_file.close();
  source.close();
  delete_file(merged);
  return result;
}

}  // namespace shop::testing::sort_tests::chain
