#pragma once
// A file of ScheduleEntryRecords: the schedule file "PELTRA.EST", a cost-centre list "CCn.EST"
// or a day list "DTxxxxxx.EST". Record 1 is the header (the count of the last record in use, 1
// for an empty file, and a single 0); the entries follow from record 2. Entries are appended in
// blocks and the header is rewritten with the count once the entries are written.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/records/record_block_stream.h"
#include "common/records/record_file.h"
#include "scheduling/schedule_files/schedule_records.h"

namespace shop::schedule {

class ScheduleEntryFile {
 public:
  ScheduleEntryFile();
  ~ScheduleEntryFile();

  // Opens the file for update (created when missing). An empty file gets its header with count
  // 1 at once; otherwise the count is read from record 1, held to 1..the records the file holds.
  void open(const std::string& full_name);
  // Opens the file afresh: a file that is not empty is closed, deleted and opened again; the
  // header with count 1 is written.
  void recreate(const std::string& full_name);

  std::int64_t count() const { return count_; }
  // The entry goes to record count + 1.
  void append(const ScheduleEntry& entry);
  // Writes out the appended entries and rewrites the header with the count.
  void write_header();
  // The entries of records 2 to the count, in order.
  std::vector<ScheduleEntry> read_entries();

  RecordFile& file() { return file_; }
  void close();

 private:
  void start_empty();

  RecordFile file_;
  std::unique_ptr<RecordBlockWriter> writer_;
  std::vector<std::uint8_t> record_;
  std::int64_t count_ = 0;
};

}  // namespace shop::schedule
