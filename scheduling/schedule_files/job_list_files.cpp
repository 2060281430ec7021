/*
 * Reads and writes record files whose record 1 holds the number of the last record in use, with
 * the data from record 2 on. Two templates do the work for both record types, and the field table
 * passed in decides the layout. Rewriting the earliest starts is separate, because it must merge a
 * few fields into records that already exist and leaves the count alone.
 */
#include "scheduling/schedule_files/job_list_files.h"

#include <algorithm>
#include <vector>

#include "common/records/record_block_stream.h"

namespace shop::schedule {

namespace {

// Records 2 to the count that the file holds; count_past_end when the count named more (or was
// no number).
template <class T, class Table>
CountedRecords<T> read_counted(RecordFile& file, const Table& table) {
  CountedRecords<T> result;
  result.count_past_end = file.header_count_beyond_file();
  const std::int64_t last = file.held_header_count();
  // A count of 0 or 1 means no data records. Leaving here also keeps last - 1 from going negative
  // and becoming a huge size in the reserve.
  if (last < 2) return result;
  result.records.reserve(static_cast<std::size_t>(last - 1));
  RecordBlockReader reader(file);
  for (std::int64_t r = 2; r <= last; ++r) result.records.push_back(table.load(reader.record(r)));
  return result;
}

template <class T, class Table>
void write_counted(RecordFile& file, const std::vector<T>& records, const Table& table) {
  std::vector<std::uint8_t> record(file.record_length(), 0);
  // The count is a record number, not a number of entries: three entries give 4, an empty list
  // gives 1.
  count_record::kLastRecord.write(record, static_cast<double>(records.size() + 1));
  std::copy(record.begin(), record.end(), file.buffer().begin());
  file.write(1);
  RecordBlockWriter writer(file, 2);
  for (const T& value : records) {
    // Clears what the previous pass, or the count record on the first pass, left in the shared
    // buffer.
    std::fill(record.begin(), record.end(), 0);
    table.save(value, record);
    writer.append(record);
  }
  writer.flush();
}

}  // namespace

void write_sorted_job_steps(RecordFile& file, const std::vector<SortedJobStep>& steps) {
  write_counted(file, steps, kSortedJobStepTable);
}

void write_gang_runs(RecordFile& file, const std::vector<GangRun>& runs) {
  write_counted(file, runs, kGangRunTable);
}

CountedRecords<SortedJobStep> read_sorted_job_steps(RecordFile& file) {
  return read_counted<SortedJobStep>(file, kSortedJobStepTable);
}

// Entry i goes to record i + 2, so the steps must still be in the order in which they were read; a
// reordered list would put starts on the wrong job parts.
void save_earliest_starts(RecordFile& file, const std::vector<SortedJobStep>& steps) {
  if (steps.empty()) return;
  RecordBlockReader reader(file);
  RecordBlockWriter writer(file, 2);
  std::vector<std::uint8_t> record(file.record_length());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto held = reader.record(static_cast<std::int64_t>(i) + 2);
    // The held record is copied whole first, and the table then overwrites just the two
    // earliest-start fields in the copy.
    std::copy(held.begin(), held.end(), record.begin());
    kEarliestStartTable.save(steps[i], record);
    writer.append(record);
  }
  writer.flush();
}

CountedRecords<GangRun> read_gang_runs(RecordFile& file) {
  return read_counted<GangRun>(file, kGangRunTable);
}

std::int64_t read_count(const RecordFile& file) { return file.held_header_count(); }

}  // namespace shop::schedule
