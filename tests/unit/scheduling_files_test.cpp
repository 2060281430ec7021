// The schedule files on disk: the availability file, the sorted job list, the gang runs, the
// schedule entry files and the stamp, and the run's inputs and results through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "common/records/file_names.h"
#include "common/records/record_file.h"
#include "scheduling/peltra/run_files.h"
#include "scheduling/schedule_files/availability_file.h"
#include "scheduling/schedule_files/job_list_files.h"
#include "scheduling/schedule_files/schedule_entry_file.h"
#include "scheduling/schedule_files/schedule_file_names.h"
#include "scheduling/schedule_files/schedule_stamp.h"
#include "tests/unit/jobs_test_files.h"
#include "tests/unit/records_temp_dir.h"
#include "tests/unit/scheduling_fixture.h"

namespace shop::schedule {
namespace {

using testing::RecordsTempDir;

// Marks bytes that a write should not touch. A zero would not do, since some of the writes under
// test store zeros themselves.
constexpr std::uint8_t kFiller = 0x5A;

// A file of `records` records of `length` bytes, every byte kFiller.
void write_filled(const std::string& path, std::size_t length, std::int64_t records) {
  // Record numbers start at 1, and a count of 0 leaves a file without records. The buffer is
  // filled once and written to each record.
  RecordFile file;
  file.open(path, length, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), kFiller);
  for (std::int64_t r = 1; r <= records; ++r) file.write(r);
  file.close();
}

// Reads through a RecordFile of its own, so the tests look at what the file holds and not at
// another object's buffer. The bytes are copied out before the file is closed.
std::vector<std::uint8_t> record_bytes(const std::string& path, std::size_t length, std::int64_t record) {
  RecordFile file;
  file.open(path, length, OpenKind::Update);
  file.read(record);
  std::vector<std::uint8_t> bytes(file.buffer().begin(), file.buffer().end());
  file.close();
  return bytes;
}

// save_all writes every field of each record, save_bookings the two booked figures only. The
// changed day end of 99 therefore has to come back from disk as the 16 written first.
TEST(AvailabilityFile, TheBookingsAloneAreWrittenBack) {
  RecordsTempDir dir;
  const std::string path = dir.file("AV261210.EST");
  write_filled(path, availability_record::kLength, availability_record::kLastRecord);
  RecordFile file;
  file.open(path, availability_record::kLength, OpenKind::Update);
  AvailabilityTable written = testing::uniform_availability();
  written.save_all(file);
  AvailabilityTable read;
  read.load(file);
  EXPECT_EQ(read.at(19, 45), written.at(19, 45));
  EXPECT_EQ(read.at(3, 12).bucket_date, "20261212");

  read.at(2, 7).straight_booked = 1.5f;
  read.at(2, 7).overtime_booked = 2;
  read.at(2, 7).day_end = 99;  // not written back
  read.save_bookings(file);
  file.close();
  const std::vector<std::uint8_t> bytes =
      record_bytes(path, availability_record::kLength, availability_record::record_of(2, 7));
  EXPECT_EQ(availability_record::kStraightBooked.read(bytes), 1.5f);
  EXPECT_EQ(availability_record::kOvertimeBooked.read(bytes), 2);
  EXPECT_EQ(availability_record::kDayEnd.read(bytes), 16);
  // The bytes from 56 on belong to no field written here, and both ways of saving must keep them.
  EXPECT_TRUE(std::all_of(bytes.begin() + 56, bytes.end(), [](std::uint8_t b) { return b == kFiller; }));
}

// 19 buckets of 45 cost centres are 855 records, yet the file needs 856, so 855 is still one
// short. A longer file, as with 900, is accepted.
TEST(AvailabilityFile, AFileWithoutEveryBucketIsShort) {
  RecordsTempDir dir;
  for (std::int64_t records : {0, 1, 855, 856, 900}) {
    const std::string path = dir.file("AV" + std::to_string(records) + ".EST");
    write_filled(path, availability_record::kLength, records);
    RecordFile file;
    file.open(path, availability_record::kLength, OpenKind::Update);
    EXPECT_EQ(holds_every_bucket(file), records >= 856) << records;
  }
}

// Record 1 holds the number of the last record in use, not the number of steps: 3 means the steps
// in records 2 and 3. The fourth record lies after the count and shows that saving stops there.
TEST(SortedJobList, EarliestStartsAreRewrittenAndEveryOtherByteKept) {
  RecordsTempDir dir;
  const std::string path = dir.file("SORTF.EST");
  write_filled(path, sorted_job_step_record::kLength, 4);
  RecordFile file;
  file.open(path, sorted_job_step_record::kLength, OpenKind::Update);
  file.read(1);
  file.set(count_record::kLastRecord, 3.0);
  file.write(1);
  for (std::int64_t r = 2; r <= 3; ++r) {
    // Reading first brings the record's filler bytes into the buffer; without it the write would
    // store what the buffer held from the record before.
    file.read(r);
    // Gives 2 for record 2 and 15 for record 3, as the job headers in these tests lie 13 records
    // apart.
    file.set(sorted_job_step_record::kHeaderRecord, 2.0 + 13.0 * static_cast<double>(r - 2));
    file.set(sorted_job_step_record::kJobPartKey, 1000.0 * static_cast<double>(r));
    file.write(r);
  }
  CountedRecords<SortedJobStep> sorted = read_sorted_job_steps(file);
  ASSERT_EQ(sorted.records.size(), 2u);
  EXPECT_FALSE(sorted.count_past_end);
  EXPECT_EQ(sorted.records[1].header_record, 15);
  EXPECT_EQ(sorted.records[1].job_part_key, 3000);

  sorted.records[0].earliest_start_time = 13.5f;
  sorted.records[0].earliest_start_date = "20261214";
  // The steps go back by position, the first into record 2, so the list must keep the order in
  // which it was read.
  save_earliest_starts(file, sorted.records);
  file.close();
  const std::vector<std::uint8_t> bytes = record_bytes(path, sorted_job_step_record::kLength, 2);
  EXPECT_EQ(sorted_job_step_record::kEarliestStartTime.read(bytes), 13.5f);
  EXPECT_EQ(sorted_job_step_record::kEarliestStartDate.read(bytes), "20261214");
  // These bytes lie outside the fields set by the test and by the save.
  for (std::size_t at : {4, 11, 28, 29}) EXPECT_EQ(bytes[at], kFiller) << at;
  // Record 4, after the count, is left alone.
  EXPECT_EQ(record_bytes(path, sorted_job_step_record::kLength, 4)[16], kFiller);
}

TEST(SortedJobList, ACountBeyondTheFileIsCutToTheRecordsHeld) {
  RecordsTempDir dir;
  RecordFile file;
  file.open(dir.file("SORTF.EST"), sorted_job_step_record::kLength, OpenKind::Update);
  // One step makes a file of two records, so the count of a million set below reaches far past the
  // end. The reader returns the one step held and reports the wrong count through count_past_end.
  write_sorted_job_steps(file, {{2, 10, 0, kNoEarliestDate}});
  file.read(1);
  file.set(count_record::kLastRecord, 1e6);
  file.write(1);
  const CountedRecords<SortedJobStep> sorted = read_sorted_job_steps(file);
  EXPECT_EQ(sorted.records.size(), 1u);
  EXPECT_TRUE(sorted.count_past_end);

  // A file without any record has no header to read; that gives a count of 0 and no runs, not an
  // error.
  RecordFile empty;
  empty.open(dir.file("DCDGANG.EST"), gang_run_record::kLength, OpenKind::Update);
  EXPECT_TRUE(read_gang_runs(empty).records.empty());
  EXPECT_EQ(read_count(empty), 0);
}

// count() is the number of the last record, header included: 1 for a new list and 3 after two
// entries.
TEST(ScheduleEntryFile, AHeaderCountsTheEntriesAndARecreatedFileStartsEmpty) {
  RecordsTempDir dir;
  const std::string path = dir.file("CC12.EST");
  ScheduleEntryFile list;
  list.open(path);
  EXPECT_EQ(list.count(), 1);
  const ScheduleEntry entry{"20261210", 12, 2, 3.5f, 1, 26104, kYes, kNo};
  list.append(entry);
  list.append(entry);
  // Written after the appends so that the count on disk covers both entries; the reopened list is
  // checked against it.
  list.write_header();
  list.close();

  list.open(path);
  EXPECT_EQ(list.count(), 3);
  const std::vector<ScheduleEntry> entries = list.read_entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1], entry);
  list.close();
  const std::vector<std::uint8_t> header = record_bytes(path, schedule_entry_record::kLength, 1);
  EXPECT_EQ(count_record::kLastRecord.read(header), 3);
  EXPECT_EQ(schedule_entry_record::kHeaderZero.read(header), 0);
  const std::vector<std::uint8_t> bytes = record_bytes(path, schedule_entry_record::kLength, 2);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "20261210");
  // The two flags are single characters at the end of the entry, in the order kYes, kNo of the
  // entry above.
  EXPECT_EQ(bytes[24], 'Y');
  EXPECT_EQ(bytes[25], 'N');

  list.recreate(path);
  EXPECT_EQ(list.count(), 1);
  list.close();
  RecordFile file;
  file.open(path, schedule_entry_record::kLength, OpenKind::Update);
  // The length of the file is checked as well as the count, because old entries left behind a
  // reset header would not show in count().
  EXPECT_EQ(file.record_count_from_length(), 1);
}

// A count too large or not a number falls back to the records the file holds, so the first entry
// stays readable. A count below the first entry means an empty list, and the next append then
// takes record 2. Appending must leave the header alone in both cases.
TEST(ScheduleEntryFile, ADamagedCountNeitherReachesPastTheFileNorOverTheHeader) {
  RecordsTempDir dir;
  const std::string path = dir.file("CC12.EST");
  const ScheduleEntry first{"20261210", 12, 2, 3.5f, 1, 26104, kYes, kNo};
  const ScheduleEntry added{"20261211", 12, 2, 1.5f, 1, 26087, kNo, kNo};
  for (const float count : {3e9f, std::numeric_limits<float>::quiet_NaN(), -5.0f, 0.0f}) {
    ScheduleEntryFile list;
    list.recreate(path);
    list.append(first);
    list.write_header();
    list.close();
    RecordFile file;
    file.open(path, schedule_entry_record::kLength, OpenKind::Update);
    testing::put_header_count_bytes(file, count);
    file.close();

    list.open(path);
    // Written as a negation for the NaN: NaN < 2 is false, so it counts as beyond, while count >=
    // 2 would put it with the empty lists.
    const bool beyond = !(count < 2);
    EXPECT_EQ(list.read_entries(), beyond ? std::vector<ScheduleEntry>{first} : std::vector<ScheduleEntry>{})
        << count;
    // The next entry goes after the last one held, or after the header: never over it.
    list.append(added);
    list.write_header();
    list.close();
    file.open(path, schedule_entry_record::kLength, OpenKind::Update);
    // Beyond the end: header, old entry and new entry make 3 records. Otherwise the new entry
    // replaces the old one in record 2, which leaves 2.
    EXPECT_EQ(file.record_count_from_length(), beyond ? 3 : 2) << count;
    file.close();
    list.open(path);
    EXPECT_EQ(list.read_entries().back(), added) << count;
    list.close();
  }
}

// Each of the two writes must keep the other's record. The finish date is written first, so
// clearing the stamp afterwards would show if it touched record 2.
TEST(ScheduleStamp, ClearedInRecordOneAndTheFinishDateInRecordTwo) {
  RecordsTempDir dir;
  const std::string path = dir.file("SCHDATE.EST");
  write_filled(path, schedule_stamp_record::kLength, 2);
  write_finish_stamp(dir.prefix(), CalendarDate{2026, 12, 10});
  write_cleared_stamp(dir.prefix());
  const std::vector<std::uint8_t> first = record_bytes(path, schedule_stamp_record::kLength, 1);
  EXPECT_EQ(schedule_stamp_record::kCleared.read(first), 0);
  // Only the first four bytes of record 1 are written; the rest keeps its filler.
  EXPECT_TRUE(std::all_of(first.begin() + 4, first.end(), [](std::uint8_t b) { return b == kFiller; }));
  const std::vector<std::uint8_t> second = record_bytes(path, schedule_stamp_record::kLength, 2);
  EXPECT_EQ(std::string(second.begin(), second.end()), "20261210");
}

}  // namespace
}  // namespace shop::schedule

namespace shop::peltra {
namespace {

using testing::RecordsTempDir;

// A job file of three parts, today's availability, a sorted list naming them and one header
// record that is no job.
class RunFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::TestJobPart a = testing::test_job_part('*', 26104, "CLAIM FORMS");
    a.first_press = 1;
    a.operations = {1};
    // Part a's hours come out under cost centres 1, 12 and 22: the slot number is not always the
    // centre's number, as slot 14 shows. The second figure of a slot is overtime.
    a.hours[1] = testing::slot_hours(2, 0, 0, 0);
    a.hours[12] = testing::slot_hours(3, 1, 0, 0);
    a.hours[14] = testing::slot_hours(1, 0, 0, 0);
    testing::TestJobPart b = testing::test_job_part('B', 26098, "MENUS");
    b.first_press = 12;  // no such press
    // These 2 hours are dropped with a note because of the press above; the hour in slot 10 is
    // kept.
    b.hours[12] = testing::slot_hours(2, 0, 0, 0);
    b.hours[10] = testing::slot_hours(1, 0, 0, 0);
    testing::write_test_job_file(dir_.file("JBFILE.EST"), {a, b});

    availability_.open(dir_.file("AV261210.EST"), schedule::availability_record::kLength, OpenKind::Update);
    testing::uniform_availability().save_all(availability_);
    job_file_.open(dir_.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
    sorted_.open(dir_.file("SORTF.EST"), schedule::sorted_job_step_record::kLength, OpenKind::Update);
    // The list names header records 2, 16 and 15 in that order. Record 16 is no job header, and it
    // stands between the two real jobs so that the tests see whether the step after it is still
    // read.
    schedule::write_sorted_job_steps(sorted_, {{2, 261040, 0, schedule::kNoEarliestDate},
                                               {16, 999990, 0, schedule::kNoEarliestDate},
                                               {15, 260980, 0, schedule::kNoEarliestDate}});
    // Left empty, so the run has no gang runs.
    gangs_.open(dir_.file("DCDGANG.EST"), schedule::gang_run_record::kLength, OpenKind::Update);
  }

  // Uses the cost centres in the order of their numbers; index 0 of the order is not used.
  RunInputs load() {
    CostCenterOrder order{};
    for (int p = 1; p <= 45; ++p) order[static_cast<std::size_t>(p)] = p;
    return load_run_inputs({availability_, job_file_, sorted_, gangs_}, order,
                           schedule::today_day_number(testing::kScheduleToday));
  }

  // Declared before the files: members are destroyed in reverse order, so the record files go
  // before the directory they lie in.
  RecordsTempDir dir_;
  RecordFile availability_, job_file_, sorted_, gangs_;
};

// The step that names no job keeps its place among the parts with group -1. Positions in `parts`
// thus still match those of the sorted list, and code that follows a part to its group has to
// check for -1 first.
TEST_F(RunFilesTest, TheInputsComeFromTheJobGroupsTheListNames) {
  const RunInputs inputs = load();
  ASSERT_EQ(inputs.parts.size(), 3u);
  EXPECT_EQ(inputs.parts[1].group, -1);
  ASSERT_EQ(inputs.groups.size(), 2u);
  const RunJobGroup& a = inputs.groups[static_cast<std::size_t>(inputs.parts[0].group)];
  EXPECT_EQ(a.header_record, 2);
  EXPECT_EQ(a.due_day, schedule::due_day_number("01/08/27"));
  EXPECT_EQ(a.hours.centers, (std::vector<CostCenterHours>{{1, 2, 0}, {12, 3, 1}, {22, 1, 0}}));
  const RunJobGroup& b = inputs.groups[static_cast<std::size_t>(inputs.parts[2].group)];
  EXPECT_EQ(b.hours.centers, (std::vector<CostCenterHours>{{10, 1, 0}}));
  // The note for key 999990 speaks of job 99999, the key without its last digit.
  EXPECT_EQ(inputs.notes, (std::vector<std::string>{
                              "JOB 99999 SKIPPED: RECORD 16 IS NO JOB OF THE JOB FILE",
                              "JOB 26098 HOURS OF PRESS 12 LEFT OUT: NO SUCH PRESS"}));
}

// Job a runs through its centres one after the other from 8:00: 2 hours on centre 1, 4 on centre
// 12 and 1 on centre 22, so its next start is 15:00. Job b adds one piece on centre 10, which
// makes four pieces, all on the first day.
TEST_F(RunFilesTest, APassIsWrittenBackAndAFinishedScheduleDistributedOnEveryFinish) {
  ScheduleRun run(load());
  testing::RecordingListener listener;
  ASSERT_TRUE(run.run_pass(Mode::kNormal, listener).finished);
  // As many as the notes made while loading: the skipped record and the hours left out.
  EXPECT_EQ(listener.skipped.size(), 2u);

  schedule::ScheduleEntryFile schedule_file;
  schedule_file.recreate(dir_.file("PELTRA.EST"));
  save_pass(run, availability_, sorted_, schedule_file);
  const std::vector<schedule::ScheduleEntry> entries = schedule_file.read_entries();
  ASSERT_EQ(entries.size(), run.pieces().size());
  EXPECT_EQ(entries[0], (schedule::ScheduleEntry{"20261210", 1, 1, 2, 0, 261040, 'N', 'N'}));

  // Loaded afresh from the file, so the check sees what save_pass wrote and not the run's own
  // table.
  schedule::AvailabilityTable on_disk;
  on_disk.load(availability_);
  // The normal pass books job a's 3 straight hours and 1 overtime hour on this centre all as
  // straight time.
  EXPECT_EQ(on_disk.at(1, 12).straight_booked, 4);
  const schedule::CountedRecords<schedule::SortedJobStep> sorted = schedule::read_sorted_job_steps(sorted_);
  EXPECT_EQ(sorted.records[0].earliest_start_time, 15);
  EXPECT_EQ(sorted.records[0].earliest_start_date, "20261210");

  distribute_schedule(run, dir_.prefix());
  // The second call appends to the lists instead of starting them anew, so each entry is expected
  // twice.
  distribute_schedule(run, dir_.prefix());
  schedule::ScheduleEntryFile list;
  list.open(dir_.file("CC12.EST"));
  EXPECT_EQ(list.read_entries(), (std::vector<schedule::ScheduleEntry>(
                                     2, {"20261210", 12, 1, 4, 0, 261040, 'N', 'N'})));
  list.open(dir_.file("CC45.EST"));
  // A centre without work still gets a list, with the header alone.
  EXPECT_EQ(list.count(), 1);
  list.open(dir_.file("DT261210.EST"));
  // The header and the four pieces of the day, distributed twice.
  EXPECT_EQ(list.count(), 1 + 2 * 4);
  list.close();
  // No piece falls on 11 December, yet its list exists; the 12th has none.
  EXPECT_TRUE(file_exists(dir_.file("DT261211.EST")));
  EXPECT_FALSE(file_exists(dir_.file("DT261212.EST")));
}

}  // namespace
}  // namespace shop::peltra
