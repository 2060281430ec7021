#include "sorting/run_files.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/error/shop_error.h"
#include "common/records/encoding.h"
#include "common/records/file_names.h"
#include "common/records/file_operations.h"
#include "common/records/record_block_stream.h"

namespace shop::sorting {

namespace {

// The record number (in record 1 the count) before the key.
constexpr SingleField kRecordNumber{0};

std::int64_t count_of(std::span<const std::uint8_t> count_record) {
  return to_int32(kRecordNumber.read(count_record));
}

// Appends records next..last of the reader to the writer; returns how many.
std::int64_t copy_rest(RecordBlockReader& from, std::int64_t next, std::int64_t last,
                       RecordBlockWriter& to) {
  std::int64_t copied = 0;
  for (std::int64_t r = next; r <= last; ++r, ++copied) to.append(from.record(r));
  return copied;
}

}  // namespace

std::string run_file_name(std::string_view prefix, int run) {
  return std::string(prefix) + std::to_string(run) + ".TMP";
}

void encode_count_record(std::span<std::uint8_t> record, std::int64_t count) {
  std::fill(record.begin(), record.end(), ' ');
  kRecordNumber.write(record, static_cast<double>(count));
}

void encode_key_record(std::span<std::uint8_t> record, const KeyEntry& entry) {
  if (entry.key.size() != record.size() - kRecordNumber.width) {
    throw ShopError(err::kIllegalFunctionCall, "key of " + std::to_string(entry.key.size()) +
                                                   " bytes for a record of " +
                                                   std::to_string(record.size()));
  }
  kRecordNumber.write(record, entry.record_number);
  std::memcpy(record.data() + kRecordNumber.width, entry.key.data(), entry.key.size());
}

void write_run(const std::string& full_name, std::size_t record_length, OpenKind kind,
               std::span<const KeyEntry> chunk) {
  RecordFile run;
  run.open(full_name, record_length, kind);
  std::vector<std::uint8_t> record(record_length);
  {
    RecordBlockWriter writer(run, 1);
    encode_count_record(record, static_cast<std::int64_t>(chunk.size()) + 1);
    writer.append(record);
    for (const KeyEntry& entry : chunk) {
      encode_key_record(record, entry);
      writer.append(record);
    }
    writer.flush();
  }
  run.close();
}

std::int64_t merge_runs(const std::string& a, const std::string& b, const std::string& dir,
                        std::size_t record_length) {
  RecordFile file_a;
  RecordFile file_b;
  RecordFile out;
  file_a.open(a, record_length, OpenKind::SortExclusive);
  file_b.open(b, record_length, OpenKind::SortExclusive);
  out.open(join_path(dir, kMergeOutputName), record_length, OpenKind::SortExclusive);

  std::int64_t written = 0;
  {
    RecordBlockReader read_a(file_a);
    RecordBlockReader read_b(file_b);
    RecordBlockWriter writer(out, 1);
    const std::int64_t count_a = count_of(read_a.record(1));
    const std::int64_t count_b = count_of(read_b.record(1));

    std::vector<std::uint8_t> count_record(record_length);
    encode_count_record(count_record, count_a + count_b - 1);
    writer.append(count_record);

    // The entry of a goes first only when its key is the smaller; on equal keys b's entry, the
    // later run's, is written first. When one side runs out the rest of the other follows.
    std::int64_t next_a = 2;
    std::int64_t next_b = 2;
    while (next_a <= count_a && next_b <= count_b) {
      std::span<const std::uint8_t> entry_a = read_a.record(next_a);
      std::span<const std::uint8_t> entry_b = read_b.record(next_b);
      const std::span<const std::uint8_t> key_a = key_bytes(entry_a);
      const std::span<const std::uint8_t> key_b = key_bytes(entry_b);
      if (std::lexicographical_compare(key_a.begin(), key_a.end(), key_b.begin(), key_b.end())) {
        writer.append(entry_a);
        ++next_a;
      } else {
        writer.append(entry_b);
        ++next_b;
      }
    }
    written = 1 + (next_a - 2) + (next_b - 2);
    written += copy_rest(read_b, next_b, count_b, writer);
    written += copy_rest(read_a, next_a, count_a, writer);
    writer.flush();
  }
  out.close();
  file_b.close();
  file_a.close();
  return written;
}

void finish_merge(const std::string& a, const std::string& b, const std::string& dir) {
  close_all_files();
  for (const std::string& merged : {a, b}) {
    try {
      delete_file(merged);
    } catch (const ShopError&) {
      // A run that cannot be deleted stays behind; the merged result is what counts.
    }
  }
  rename_file(join_path(dir, kMergeOutputName), join_path(dir, kMergedResultName));
}

void clear_merge_leftovers(const std::string& dir) {
  for (std::string_view name : {kMergeOutputName, kMergedResultName}) {
    const std::string full = join_path(dir, name);
    if (!file_exists(full)) continue;
    // The other family of sorts may be merging through the file from another station right now;
    // the system would delete it from under that run. The exclusive open refuses then (70) and
    // this run stops instead.
    RecordFile leftover;
    leftover.open(full, 1, OpenKind::SortExclusive);
    leftover.close();
    delete_file(full);
  }
}

}  // namespace shop::sorting
