// The maintenance file "MTNC.EST": its initialisation, its records, and the values the
// maintenance editor shows and takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scheduling/lundari/maintenance_record.h"
#include "scheduling/lundari/repair_values.h"
#include "tests/support/program_run.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::lundari {
namespace {

using testing::RecordsTempDir;

// Checks the maintenance file at the level of bytes and the rules for period, machine, week, day
// and time as plain functions, without running the editor. The file tests work in a temporary
// directory: open_maintenance_file lays out the records, write_repair and read_repair work on one
// of them, and the file is closed before its raw bytes are read. The value tests need no file and
// take their cases from tables, with std::nullopt standing for a refused entry.
TEST(MaintenanceFile, ANewFileHoldsFourHundredFiftyEmptyRepairsAfterAnUnusedFirstRecord) {
  RecordsTempDir dir;
  RecordFile file;
  open_maintenance_file(file, dir.prefix());
  file.close();
  const std::string bytes = testing::read_whole_file(dir.file("MTNC.EST"));
  ASSERT_EQ(bytes.size(), 451u * 50);
  std::string empty(50, '\0');
  empty.replace(2, 20, std::string(20, ' '));
  EXPECT_EQ(bytes.substr(0, 50), std::string(50, '\0'));
  for (std::size_t r = 2; r <= 451; ++r) ASSERT_EQ(bytes.substr((r - 1) * 50, 50), empty) << r;

  // Opened again, a file with records is left as it is.
  file.open(dir.file("MTNC.EST"), 50, OpenKind::Update);
  MaintenanceSchedule schedule;
  schedule.period = 13;
  write_repair(file, 1, 1, schedule);
  file.close();
  open_maintenance_file(file, dir.prefix());
  EXPECT_EQ(read_repair(file, 1, 1).period, 13);
}

TEST(MaintenanceFile, ARepairsRecordNumberAndBytes) {
  // The number is (cost centre - 1) * 10 + repair + 1, the last 1 skipping the unused first
  // record: for cost centre 2, repair 1 it is 10 + 1 + 1 = 12.
  EXPECT_EQ(maintenance_record::record_of(1, 1), 2);
  EXPECT_EQ(maintenance_record::record_of(1, 10), 11);
  EXPECT_EQ(maintenance_record::record_of(2, 1), 12);
  EXPECT_EQ(maintenance_record::record_of(45, 10), 451);

  RecordsTempDir dir;
  RecordFile file;
  open_maintenance_file(file, dir.prefix());
  // Bytes 40-49 are not the editor's: they keep what the file holds.
  file.read(maintenance_record::record_of(12, 3));
  // A filler other than zero, so that a write_repair which built the record from an empty buffer
  // would be caught.
  std::fill(file.buffer().begin() + 40, file.buffer().end(), std::uint8_t{0x5A});
  file.write(maintenance_record::record_of(12, 3));
  MaintenanceSchedule schedule;
  schedule.period = 23;
  schedule.description = "CLEAN ROLLERS";
  schedule.begin = {2, 3, 8.0f + 5.0f / 60.0f};
  schedule.end = {2, 3, 16.5f};
  schedule.machine = 99;
  write_repair(file, 12, 3, schedule);
  file.close();

  const std::size_t at = (maintenance_record::record_of(12, 3) - 1) * 50;
  const std::string bytes = testing::read_whole_file(dir.file("MTNC.EST")).substr(at, 50);
  // Period at byte 0, description at 2, begin week and day at 22, begin time at 26, end week and
  // day at 30, end time at 34, machine at 38, and from 40 the filler set above.
  const std::string expected = std::string("\x17\x00", 2) + "CLEAN ROLLERS       " +
                               std::string("\x02\x00\x03\x00", 4) + std::string("\x55\x55\x01\x41", 4) +
                               std::string("\x02\x00\x03\x00", 4) + std::string("\x00\x00\x84\x41", 4) +
                               std::string("\x63\x00", 2) + std::string(10, '\x5A');
  EXPECT_EQ(bytes, expected);
}

// The limits are 0 and 32, both kept. Outside them packed() drops the description along with the
// period, so 33 with "OIL CHANGE" becomes 0 with an empty text.
TEST(MaintenanceFile, APeriodOutOfRangeIsSavedAsNoneWithABlankDescription) {
  const struct {
    int period;
    bool kept;
  } cases[] = {{0, true}, {12, true}, {13, true}, {24, true}, {32, true}, {33, false}, {-1, false}};
  for (const auto& c : cases) {
    MaintenanceSchedule schedule;
    schedule.period = c.period;
    schedule.description = "OIL CHANGE";
    const MaintenanceSchedule saved = packed(schedule);
    EXPECT_EQ(saved.period, c.kept ? c.period : 0) << c.period;
    EXPECT_EQ(saved.description, c.kept ? "OIL CHANGE" : "") << c.period;
  }
}

// Codes 21 to 24 give their month less 20; the others here give the code itself, so 13 and 20 come
// back unchanged although they are no calendar month.
TEST(RepairValues, EachPeriodCodesNameAndMonth) {
  const struct {
    int period;
    std::string name;
    int month;
  } cases[] = {
      {0, "SPECIFIC MONTH", 0}, {1, "SPECIFIC MONTH", 1}, {12, "SPECIFIC MONTH", 12}, {13, "MONTHLY", 13},
      {20, "SPECIFIC MONTH", 20}, {21, "QUARTERLY", 1}, {23, "QUARTERLY", 3}, {24, "QUARTERLY", 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(period_name(c.period), c.name) << c.period;
    EXPECT_EQ(period_month(c.period), c.month) << c.period;
  }
}

// A letter gives the first code of its kind, and period_with_month then sets the month inside that
// kind: 21 with month 3 gives 23, 1 with month 12 gives 12. Quarterly takes months 1 to 4 and a
// specific month 1 to 12. Monthly takes none, and a fraction such as 2.5 is refused.
TEST(RepairValues, ThePeriodByLetterAndItsMonth) {
  EXPECT_EQ(period_of_letter("A"), 13);
  EXPECT_EQ(period_of_letter("B"), 21);
  EXPECT_EQ(period_of_letter("C"), 1);
  EXPECT_EQ(period_of_letter("D"), std::nullopt);

  const struct {
    int period;
    double month;
    std::optional<int> result;
  } cases[] = {
      {21, 3, 23},           {21, 4, 24},          {21, 5, std::nullopt}, {21, 0, std::nullopt},
      {1, 12, 12},           {0, 7, 7},            {1, 13, std::nullopt}, {5, 0, std::nullopt},
      {13, 3, std::nullopt}, {1, 2.5, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(period_with_month(c.period, c.month), c.result) << c.period << " " << c.month;
}

TEST(RepairValues, EntriesAreHeldToTheirRanges) {
  const struct {
    const char* what;
    // The three checks share one signature, so a single loop can run them all.
    std::optional<int> (*entry)(double);
    std::vector<double> taken;
    std::vector<double> refused;
  } cases[] = {
      {"machine", machine_entry, {1, 10, 99}, {0, 11, 50, 98, -1}},
      {"week", week_entry, {1, 4}, {0, 5, -1}},
      {"day", day_entry, {1, 7}, {0, 8}},
  };
  for (const auto& c : cases) {
    // Machine has a gap in its range: 1 to 10 are taken and 99 stands for all machines, but 11 and
    // 98 are refused.
    for (double v : c.taken) EXPECT_EQ(c.entry(v), static_cast<int>(v)) << c.what << " " << v;
    for (double v : c.refused) EXPECT_EQ(c.entry(v), std::nullopt) << c.what << " " << v;
  }
}

TEST(RepairValues, TimesOfDayTakeHoursAndMinutesAndShowTheNearestMinute) {
  const float five_past_eight = 8.0f + 5.0f / 60.0f;
  const struct {
    float time;
    int hours, minutes;
  } shown[] = {{five_past_eight, 8, 5}, {16.5f, 16, 30}, {0, 0, 0}, {23.0f + 59.0f / 60.0f, 23, 59}};
  for (const auto& c : shown) {
    const ClockTime t = clock_time(c.time);
    EXPECT_EQ(t.hours, c.hours) << c.time;
    EXPECT_EQ(t.minutes, c.minutes) << c.time;
  }

  // New hours keep the minutes as the stored fraction: 8:05 with 14 becomes 14:05.
  EXPECT_EQ(time_with_hours(five_past_eight, 14), 14.0f + (five_past_eight - 8.0f));
  // Subtracting 8 gives the fraction as the float holds it; 5.0f / 60.0f is slightly different and
  // would not compare equal.
  EXPECT_EQ(time_with_hours(five_past_eight, 0), five_past_eight - 8.0f);
  // New minutes replace the whole fraction and keep the hour, so 16:30 with 5 becomes 16:05.
  EXPECT_EQ(time_with_minutes(16.5f, 5), 16.0f + 5.0f / 60.0f);
  EXPECT_EQ(time_with_minutes(16.5f, 0), 16.0f);
  // 24 and 60 are the first values past the ranges; neither carries over into the next day or
  // hour.
  for (double refused : {24.0, 25.0, -1.0}) EXPECT_EQ(time_with_hours(8, refused), std::nullopt) << refused;
  for (double refused : {60.0, 61.0, -1.0}) EXPECT_EQ(time_with_minutes(8, refused), std::nullopt) << refused;
}

}  // namespace
}  // namespace shop::lundari
