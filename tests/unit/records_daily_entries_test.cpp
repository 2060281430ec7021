// Daily entries: the digits of an operation code, the job part keys of a job file and of a
// typed job number, and the reading and flagging of "MHJOB.EST".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "common/records/daily_entry_record.h"
#include "common/records/job_file_record.h"
#include "common/records/job_part_key.h"
#include "common/records/operation_code.h"
#include "common/records/record_file.h"
#include "tests/unit/jobs_test_files.h"
#include "tests/unit/records_temp_dir.h"

namespace shop {
namespace {

using testing::RecordsTempDir;
using testing::test_job_part;

// The codes are singles, so 1001.12 is held as 1001.1199...; cutting off its digits would give
// hundredths 1. Rounding to 100112 whole hundredths first gives tenths 1 and hundredths 2. In the
// rows below a code is not chargeable just when its tenths digit is 5, whatever its hundredths
// digit or its size. The negative row keeps its digits positive: -12.5 is -13 plus 0.5, so tenths
// is 5.
TEST(OperationCode, DigitsAreTakenFromTheCodeInWholeHundredths) {
  struct Case {
    float code;  // as a single, the way the entries hold it
    std::int64_t integer_part;
    int tenths;
    int hundredths;
    bool whole;
    bool chargeable;
  };
  const Case cases[] = {
      {1012.5f, 1012, 5, 0, false, false},
      {1012.52f, 1012, 5, 2, false, false},
      {1001.12f, 1001, 1, 2, false, true},  // 1001.1199... as a single
      {1001.11f, 1001, 1, 1, false, true},
      {1001.1f, 1001, 1, 0, false, true},
      {1046.f, 1046, 0, 0, true, true},
      {163.5f, 163, 5, 0, false, false},
      {163.01f, 163, 0, 1, false, true},
      {12.5f, 12, 5, 0, false, false},
      {161.f, 161, 0, 0, true, true},
      {0.f, 0, 0, 0, true, true},
      {-12.5f, -13, 5, 0, false, false},  // INT rounds down
  };
  for (const Case& c : cases) {
    const OperationCode code(c.code);
    SCOPED_TRACE(c.code);
    EXPECT_TRUE(code.valid());
    EXPECT_EQ(code.integer_part(), c.integer_part);
    EXPECT_EQ(code.tenths_digit(), c.tenths);
    EXPECT_EQ(code.hundredths_digit(), c.hundredths);
    EXPECT_EQ(code.is_whole(), c.whole);
    EXPECT_EQ(code.chargeable(), c.chargeable);
  }
}

// A code is hours from 1000 up, and the cost centre is its integer part less 1000: 1012.51 gives
// 12. The kinds in the rows follow the hundredths digit: 1 is makeready, 2 is washup, and 0 or 3
// is run time. 999.99 must stay below the limit and not be rounded up to 1000.
TEST(OperationCode, HoursNameACostCentreAndTheirKind) {
  struct Case {
    float code;
    bool hours;
    std::int64_t cost_center;
    HoursKind kind;
  };
  const Case cases[] = {
      {1012.f, true, 12, HoursKind::kRunTime},     {1012.51f, true, 12, HoursKind::kMakeready},
      {1001.12f, true, 1, HoursKind::kWashup},     {1030.03f, true, 30, HoursKind::kRunTime},
      {1046.f, true, 46, HoursKind::kRunTime},     {1047.f, true, 47, HoursKind::kRunTime},
      {1000.f, true, 0, HoursKind::kRunTime},      {999.99f, false, 0, HoursKind::kRunTime},
  };
  for (const Case& c : cases) {
    const OperationCode code(c.code);
    SCOPED_TRACE(c.code);
    EXPECT_EQ(code.is_hours(), c.hours);
    // The last row names no hours, so its cost centre and kind are only placeholders and are not
    // compared.
    if (!c.hours) continue;
    EXPECT_EQ(code.cost_center(), c.cost_center);
    EXPECT_EQ(code.hours_kind(), c.kind);
  }
}

// The fraction does not matter to item(): 108.5 is item 108. 0 stands for no item, which is the
// answer on both sides of the range, 0.5 having the integer part 0 and 188 lying one past the end.
TEST(OperationCode, ItemsAreTheIntegerParts1To187) {
  const std::map<float, int> items = {{1.f, 1},     {108.5f, 108}, {163.5f, 163}, {187.f, 187},
                                      {188.f, 0},   {0.5f, 0},     {-3.f, 0},     {1012.f, 0}};
  for (const auto& [code, item] : items) EXPECT_EQ(OperationCode(code).item(), item) << code;

  // Unlike item(), is() compares the code with its fraction, so 161.5 is not 161.
  EXPECT_TRUE(OperationCode(161.f).is(161));
  EXPECT_FALSE(OperationCode(161.5f).is(161));
  EXPECT_FALSE(OperationCode(161.f).is(160));
}

// 3e38 is finite and fits a single, but its hundredths are far beyond a 64-bit integer, so it
// counts as damaged like the infinities. Each query must still answer without failing, and is(0)
// must be false, or a damaged entry would pass for one with code 0.
TEST(OperationCode, ACodeThatIsNoNumberIsNothing) {
  for (double damaged : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), 3e38}) {
    const OperationCode code(damaged);
    EXPECT_FALSE(code.valid());
    EXPECT_FALSE(code.is_hours());
    EXPECT_EQ(code.item(), 0);
    EXPECT_FALSE(code.is(0));
    EXPECT_FALSE(code.is_whole());
  }
}

// The rows sit on the edges of the ranges. Cameras fit blocks of 18 items: (19 - 1) / 18 + 1 is 2
// and (108 - 1) / 18 + 1 is 6. Bindery operations are the item less 163, so 164 is 1 and 187 is
// 24. Items 109 to 163 belong to neither, and 0 says so.
TEST(OperationCode, ItemsBelongToTheirCameraAndBinderyOperation) {
  struct Case {
    int item;
    int camera;
    int operation;
  };
  const Case cases[] = {{1, 1, 0},    {18, 1, 0},   {19, 2, 0},  {108, 6, 0}, {109, 0, 0},
                        {163, 0, 0},  {164, 0, 1},  {172, 0, 9}, {187, 0, 24}, {188, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(material_item::camera_of_item(c.item), c.camera) << c.item;
    EXPECT_EQ(material_item::bindery_operation_of_item(c.item), c.operation) << c.item;
  }
}

// The key is ten times the number, rounded down: 1234.19 gives 12341, and -5.15 gives -52 because
// -51.5 goes down as well. Reading stops at the first character that does not fit, so "12,34" is
// job 12 and "1E3" is job 1, not 1000. Text without digits gives 0, and so does the row of
// seventeen nines.
TEST(JobPartKey, ATypedJobNumberIsReadAsItsDecimalText) {
  const std::map<std::string, std::int64_t> keys = {
      {"1234", 12340},     {"1234.1", 12341},  {"1234.10", 12341},  {"1234.19", 12341},
      {"  26087.2", 260872}, {"+26087.2", 260872}, {"0001234.2", 12342}, {".5", 5},
      {"1234.1X", 12341},  {"12,34", 120},     {"1E3", 10},         {"ABC", 0},
      {"", 0},             {"-", 0},           {"-5.1", -51},       {"-5.15", -52},
      {"99999999999999999", 0}};
  for (const auto& [text, key] : keys) {
    EXPECT_EQ(key_from_typed_job_number(text).value, key) << '"' << text << '"';
  }
}

// The part index has to stay within 0 to 9 for negative keys too, so the division rounds down: -51
// is job -6 with part 9, since -6 * 10 + 9 is -51. Division that cuts toward zero would give -5
// and -1. of() must put the same key together again.
TEST(JobPartKey, SplitsIntoJobNumberAndPartIndex) {
  struct Case {
    std::int64_t key;
    std::int64_t job;
    int part;
  };
  const Case cases[] = {{12340, 1234, 0}, {12342, 1234, 2}, {9, 0, 9}, {0, 0, 0}, {-51, -6, 9}};
  for (const Case& c : cases) {
    const JobPartKey key{c.key};
    EXPECT_EQ(key.job_number(), c.job) << c.key;
    EXPECT_EQ(key.part_index(), c.part) << c.key;
    EXPECT_EQ(JobPartKey::of(c.job, c.part), key);
  }
  EXPECT_FLOAT_EQ(JobPartKey{12341}.shown(), 1234.1f);
  // The stored single has to equal the key exactly; 12341.5 is not taken for 12341.
  EXPECT_TRUE(JobPartKey{12341}.is_stored_as(12341.f));
  EXPECT_FALSE(JobPartKey{12341}.is_stored_as(12341.5f));
}

// The keys of the job file's groups under a program's status rule, by header record.
std::map<std::int64_t, std::int64_t> keys_by_record(RecordFile& file,
                                                    const std::function<bool(char)>& indexed) {
  // Keyed by header record because a key can occur twice in one file: in the test below, the
  // groups at 15 and 93 both have key 12340.
  std::map<std::int64_t, std::int64_t> keys;
  for (const JobPartEntry& e : job_part_index(file, indexed)) keys[e.header_record] = e.key.value;
  return keys;
}

// Of the statuses used below, this rule lets in '*', 'B', 'H' and 'S' and leaves out 'C', 'I' and
// a blank.
bool costed(char status) { return status_included_by(ProgramId::kKorvine, status); }
bool not_blank(char status) { return status != ' '; }

// A group's part index is the number of groups of the same job directly before it, counted before
// the status rule is applied. Job 5678 has groups at 54, 67 and 80; the blank one at 67 uses up
// 56781 although neither index lists it, so 80 gets 56782. Counting only indexed groups would
// shift the keys of later parts whenever a status changed.
TEST(JobPartKey, EachPartIsCountedAgainstTheGroupBeforeItWhateverIsIndexed) {
  RecordsTempDir dir;
  testing::write_test_job_file(
      dir.file("JBFILE.EST"),
      {test_job_part('*', 0),        // record 2: job 0 has part index 0 like any first group
       test_job_part('C', 1234),     // 15: billed, not costed again
       test_job_part('*', 1234),     // 28
       test_job_part('B', 1234.6f),  // 41: INT of the job number
       test_job_part('*', 5678),     // 54
       test_job_part(' ', 5678),     // 67: a deleted group still counts
       test_job_part('H', 5678),     // 80
       test_job_part('S', 1234),     // 93: 1234 again after another job starts afresh
       test_job_part('I', 26087),    // 106
       test_job_part('*', 26087)});  // 119
  RecordFile file;
  file.open(dir.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);

  const std::map<std::int64_t, std::int64_t> costing = keys_by_record(file, costed);
  // Records 15, 67 and 106 are absent, yet 28 and 119 still have part index 1 because of the
  // groups before them.
  EXPECT_EQ(costing, (std::map<std::int64_t, std::int64_t>{
                         {2, 0}, {28, 12341}, {41, 12342}, {54, 56780}, {80, 56782}, {93, 12340},
                         {119, 260871}}));
  // The activity report indexes more groups, and gives every group both index the same key.
  const std::map<std::int64_t, std::int64_t> activity = keys_by_record(file, not_blank);
  EXPECT_EQ(activity.at(15), 12340);
  EXPECT_EQ(activity.at(106), 260870);
  // at() throws for a missing record, so this also requires the wider index to contain each group
  // of the narrower one.
  for (const auto& [record, key] : costing) EXPECT_EQ(activity.at(record), key) << record;
}

TEST(JobPartKey, TheIndexListsStatusesInFileOrderAndFindsTheFirstOfAKey) {
  RecordsTempDir dir;
  testing::write_test_job_file(dir.file("JBFILE.EST"), {test_job_part('B', 26098), test_job_part('H', 26098),
                                                        test_job_part('S', 26104)});
  RecordFile file;
  file.open(dir.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  const std::vector<JobPartEntry> index = job_part_index(file, costed);
  EXPECT_EQ(index, (std::vector<JobPartEntry>{{JobPartKey{260980}, 2, 'B'},
                                              {JobPartKey{260981}, 15, 'H'},
                                              {JobPartKey{261040}, 28, 'S'}}));
  // Asserted, not just expected, because the next line dereferences the pointer.
  ASSERT_NE(find_job_part(index, JobPartKey{260981}), nullptr);
  EXPECT_EQ(find_job_part(index, JobPartKey{260981})->header_record, 15);
  EXPECT_EQ(find_job_part(index, JobPartKey{260982}), nullptr);
}

TEST(JobPartKey, TheWalkKeepsToWhatTheFileHolds) {
  RecordsTempDir dir;
  {
    RecordFile empty;
    // The new file has no record 1 to take a count from; the walk must give an empty index, not an
    // error.
    empty.open(dir.file("EMPTY.EST"), kJobFileRecordLength, OpenKind::Update);
    EXPECT_TRUE(job_part_index(empty, costed).empty());
  }
  // Eleven groups of one job: the eleventh would take the key of job 1235's first part.
  std::vector<testing::TestJobPart> parts(11, test_job_part('*', 1234));
  parts.push_back(test_job_part('*', 1235));
  testing::write_test_job_file(dir.file("JBFILE.EST"), parts);
  RecordFile file;
  file.open(dir.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  // A damaged count: beyond the file, too large for any count, or no number at all.
  for (const float count : {2e9f, 3e9f, std::numeric_limits<float>::quiet_NaN()}) {
    testing::put_header_count_bytes(file, count);
    const std::vector<JobPartEntry> index = job_part_index(file, costed);
    // Twelve groups give eleven entries. The tenth takes 12349, the last key job 1234 has; the
    // eleventh is left out, as 12340 + 10 would be 12350. That key goes to job 1235 in the twelfth
    // group, whose header is record 2 + 11 * 13 = 145.
    ASSERT_EQ(index.size(), 11u) << count;
    EXPECT_EQ(index[9].key.value, 12349);
    EXPECT_EQ(index[10].key.value, 12350);
    EXPECT_EQ(index[10].header_record, group_first_record(12, kJobGroupSize));
  }
}

// A daily-entry file whose header holds `count` and whose records 2 on hold `entries`, every
// byte no entry names (bytes 29-44, the header's) filled with a marker.
void write_entries(const std::string& path, double count, const std::vector<DailyEntryRecord>& entries) {
  RecordFile file;
  file.open(path, kDailyEntryRecordLength, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), testing::kJobFiller);
  file.write(1);
  testing::put_header_count_bytes(file, static_cast<float>(count));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The buffer still holds the record before, so it is filled again; otherwise bytes the table
    // does not save would carry over from it.
    std::fill(file.buffer().begin(), file.buffer().end(), testing::kJobFiller);
    kDailyEntryTable.save(entries[i], file.buffer());
    file.write(static_cast<std::int64_t>(i) + kFirstDailyEntryRecord);
  }
}

DailyEntryRecord entry(char flag, float key, float code, float quantity = 0, float straight = 0,
                       float cost = 0) {
  // The fixed 17 and 0.5 are exact in a single, so a whole entry compares equal after it has been
  // written and read back.
  return DailyEntryRecord{flag, key, 17, code, quantity, straight, 0.5, cost};
}

// This header counts entries, not the last record as the job file's does: a count of 2 means
// records 2 and 3.
TEST(DailyEntries, EntriesTwoToNPlusOneAreRead) {
  RecordsTempDir dir;
  const std::vector<DailyEntryRecord> entries = {entry('*', 12340, 1012.52f, 5000, 1.25f, 40),
                                                 entry('P', 12341, 163, 2500),
                                                 entry('*', 12340, 161, 0, 85.5f)};
  struct Case {
    double count;
    std::size_t read;
  };
  // 0: no entries; 2: the third record is never read; 9: only what the file holds; a count
  // below 0 is none. A damaged header, too large for any count or no number at all, is held to
  // the file like 9.
  const double kNoNumber = std::numeric_limits<double>::quiet_NaN();
  const double kInfinite = std::numeric_limits<double>::infinity();
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{9, 3}, Case{-4, 0}, Case{3e9, 3},
                       Case{-3e9, 0}, Case{kInfinite, 3}, Case{kNoNumber, 3}}) {
    // Each case writes the same three entries again, so only the count differs between cases.
    write_entries(dir.file("MHJOB.EST"), c.count, entries);
    RecordFile file;
    file.open(dir.file("MHJOB.EST"), kDailyEntryRecordLength, OpenKind::Update);
    const std::vector<NumberedDailyEntry> read = read_daily_entries(file);
    ASSERT_EQ(read.size(), c.read) << c.count;
    for (std::size_t i = 0; i < read.size(); ++i) {
      // The record number is one that write_entry_flag accepts, while the position in the list is
      // 2 lower.
      EXPECT_EQ(read[i].record_number, static_cast<std::int64_t>(i) + 2);
      EXPECT_EQ(read[i].entry, entries[i]);
    }
  }
  RecordFile empty;
  empty.open(dir.file("NEW.EST"), kDailyEntryRecordLength, OpenKind::Update);
  EXPECT_TRUE(read_daily_entries(empty).empty());
}

TEST(DailyEntries, FlaggingAnEntryChangesItsFirstByteAlone) {
  RecordsTempDir dir;
  write_entries(dir.file("MHJOB.EST"), 2, {entry('*', 12340, 1012), entry('*', 12341, 1013)});
  RecordFile file;
  file.open(dir.file("MHJOB.EST"), kDailyEntryRecordLength, OpenKind::Update);
  file.read(3);
  // A copy is needed because the next read replaces the contents of the buffer.
  std::vector<std::uint8_t> before(file.buffer().begin(), file.buffer().end());
  write_entry_flag(file, 3, entry_flag::kPosted);
  // Read again so that the comparison is with what reached the file, not with what was left in the
  // buffer.
  file.read(3);
  before[0] = 'P';
  EXPECT_EQ(std::vector<std::uint8_t>(file.buffer().begin(), file.buffer().end()), before);
  // The neighbouring entry must keep its flag, which shows that the write went to record 3 alone.
  file.read(2);
  EXPECT_EQ(file.get(daily_entry::kEntryFlag), '*');
}

}  // namespace
}  // namespace shop
