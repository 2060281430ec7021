/*
 * Keeps a growing list of booked work in a file with a count in its header. The file is opened or
 * recreated first; appends then go through a block writer that exists only while entries are being
 * added. The count in memory runs ahead of the one on disk until the header is written, so a run
 * of appends must end with that step. Reading the entries back does it when a writer is still
 * active.
 */
#include "scheduling/schedule_files/schedule_entry_file.h"

#include <algorithm>

#include "common/records/file_operations.h"

namespace shop::schedule {

ScheduleEntryFile::ScheduleEntryFile() : record_(schedule_entry_record::kLength, 0) {}

ScheduleEntryFile::~ScheduleEntryFile() = default;

void ScheduleEntryFile::open(const std::string& full_name) {
  writer_.reset();
  file_.open(full_name, schedule_entry_record::kLength, OpenKind::Update);
  if (file_.length() == 0) {
    start_empty();
  } else {
    // New entries go after the count: a damaged one neither sends them past the end of the
    // file nor, below 1, over the header.
    count_ = std::max<std::int64_t>(file_.held_header_count(), 1);
  }
}

void ScheduleEntryFile::recreate(const std::string& full_name) {
  writer_.reset();
  file_.open(full_name, schedule_entry_record::kLength, OpenKind::Update);
  if (file_.length() != 0) {
    // The name is taken while the file is still open, and the deletion waits for the close.
    const std::string on_disk = file_.name();
    file_.close();
    delete_file(on_disk);
    file_.open(full_name, schedule_entry_record::kLength, OpenKind::Update);
  }
  start_empty();
}

void ScheduleEntryFile::start_empty() {
  count_ = 1;
  write_header();
}

void ScheduleEntryFile::append(const ScheduleEntry& entry) {
  // The writer is created at the first append and moves on by itself: with a count of 1 it starts
  // at record 2, and the count then rises in step with it.
  if (!writer_) writer_ = std::make_unique<RecordBlockWriter>(file_, count_ + 1);
  // Bytes 26 to 49 are bound to no field and so go out as zero.
  std::fill(record_.begin(), record_.end(), 0);
  kScheduleEntryTable.save(entry, record_);
  writer_->append(record_);
  ++count_;
}

void ScheduleEntryFile::write_header() {
  if (writer_) {
    // Entries go out before the header, so the new count does not name records still waiting in
    // the writer.
    writer_->flush();
    writer_.reset();
  }
  file_.read(1);
  file_.set(count_record::kLastRecord, static_cast<double>(count_));
  file_.set(schedule_entry_record::kHeaderZero, 0.0);
  file_.write(1);
}

std::vector<ScheduleEntry> ScheduleEntryFile::read_entries() {
  if (writer_) write_header();
  std::vector<ScheduleEntry> entries;
  if (count_ < 2) return entries;
  RecordBlockReader reader(file_);
  entries.reserve(static_cast<std::size_t>(count_ - 1));
  for (std::int64_t r = 2; r <= count_; ++r) entries.push_back(kScheduleEntryTable.load(reader.record(r)));
  return entries;
}

void ScheduleEntryFile::close() {
  writer_.reset();
  file_.close();
}

}  // namespace shop::schedule
