// The maintenance schedule LUNDARI run whole in the test process: a repair entered on both
// pages, the saves and the exits that do not save, the period codes as page 1 shows them, and
// the ranges of the week, day and time entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/runtime/test_runtime.h"
#include "scheduling/lundari/lundari_program.h"
#include "tests/support/program_run.h"
#include "tests/unit/jobs_test_files.h"

namespace shop::lundari {
namespace {

// Drives the maintenance editor with scripted keys and judges it by the screens it dumped and the
// bytes it left in MTNC.EST. A test may seed a repair with write(), plays its keys with run(),
// then reads the file back through repair() or record_bytes() and looks at where the keys ended
// through last_screen(). The runtime and its directory belong to the fixture, so the file lasts
// across several runs inside one test; the tests that loop over cases therefore write their
// starting repairs anew before each run.
class MaintenanceProgram : public ::testing::Test {
 protected:
  MaintenanceProgram() { testing::write_test_cost_center_tables(rt_.dir()); }

  // Builds a new common block for each run, so nothing but the files in the directory carries over
  // from one run to the next. The keys must lead the program to an exit or run out; either way the
  // run ends and its outcome tells which.
  ProgramOutcome run(const std::string& keys) {
    CommonBlock block;
    block.set_number(slot::kAccessValue, 3);
    block.set_text(slot::kTablePath, rt_.dir());
    block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
    block.set_number(slot::kScreenForeground, 7);
    block.set_number(slot::kScreenBackground, 1);
    rt_.hand_over_block(block);
    rt_.set_keys(keys);
    return rt_.run([] { run_program(kProgram); });
  }

  std::string record_bytes(int cost_center, int repair) const {
    // Records count from 1 and are 50 bytes long, hence the less one: repair 1 of cost centre 12
    // is record 112 and starts at byte 5550.
    const std::size_t at = static_cast<std::size_t>(maintenance_record::record_of(cost_center, repair) - 1) * 50;
    return testing::read_whole_file(rt_.file("MTNC.EST")).substr(at, 50);
  }

  MaintenanceSchedule repair(int cost_center, int repair) const {
    RecordFile file;
    file.open(rt_.file("MTNC.EST"), maintenance_record::kLength, OpenKind::SharedRead);
    return read_repair(file, cost_center, repair);
  }

  // Goes through open_maintenance_file, so a test can seed a repair before the program has ever
  // run and made the file.
  void write(int cost_center, int repair, const MaintenanceSchedule& schedule) {
    RecordFile file;
    open_maintenance_file(file, rt_.dir());
    write_repair(file, cost_center, repair, schedule);
  }

  // The reference points into screens_, which the next call replaces: take what is needed from one
  // screen before asking for another.
  const DumpedScreen& last_screen() const {
    screens_ = rt_.screens();
    return screens_.back();
  }

  TestRuntime rt_;
  // Holds the copy that last_screen() refers into, and is mutable because that method is const.
  mutable std::vector<DumpedScreen> screens_;
};

TEST_F(MaintenanceProgram, ANewFileIsMadeAndARepairStartsAsASpecificMonthZero) {
  const ProgramOutcome outcome = run("45{ENTER}");
  EXPECT_TRUE(outcome.ended_with(3));  // the keys ran out on page 1
  // 45 cost centres of 10 repairs make 450 records, and the unused first one makes 451.
  EXPECT_EQ(testing::read_whole_file(rt_.file("MTNC.EST")).size(), 451u * 50);
  const DumpedScreen& page = last_screen();
  EXPECT_EQ(page.lines[0], std::string(29, ' ') + "SCHEDULED MAINTENANCE");
  EXPECT_EQ(page.lines[1], std::string(27, ' ') + "HILLTOP PRINTING COMPANY");
  EXPECT_EQ(page.lines[2], std::string(79, '_'));
  EXPECT_EQ(page.lines[5], " COST CENTER:");  // operation 24 has no name in the test table
  EXPECT_EQ(page.lines[7], "1. SCHEDULED REPAIR # 1  DESCRIPTION----------->");
  EXPECT_EQ(page.lines[9], "3. CHOOSE PERIOD IN WHICH REPAIR TAKES PLACE---> SPECIFIC MONTH");
  EXPECT_EQ(page.lines[13], "4. MONTH FOR REPAIR (Begin.month if quarterly)->  0");
}

TEST_F(MaintenanceProgram, OneRepairEnteredOnBothPagesIsStoredByteForByte) {
  const ProgramOutcome outcome = run(
      "12{ENTER}"                               // the first press
      "1CLEAN ROLLERS{ENTER}" "299{ENTER}"      // description, all machines
      "3B" "43{ENTER}"                          // quarterly from March
      "{ENTER}"                                 // page 2
      "123" "215"                               // weeks 2 to 3, Monday to Friday
      "38{ENTER}5{ENTER}16{ENTER}30{ENTER}"     // 8:05 to 16:30
      "{ESC}{ESC}");
  EXPECT_TRUE(outcome.handed_over_to("SCHEDULE"));
  // Period 0x17 is 23, quarterly (21) moved on two months to March. Week and day are two-byte
  // integers, low byte first; the times are four-byte floats in hours, 8.0833 and 16.5; 0x63 is
  // machine 99. The lengths are given because the strings hold zero bytes, which would otherwise
  // end them early.
  const std::string expected = std::string("\x17\x00", 2) + "CLEAN ROLLERS       " + std::string("\x02\x00\x01\x00", 4) +
                               std::string("\x55\x55\x01\x41", 4) + std::string("\x03\x00\x05\x00", 4) +
                               std::string("\x00\x00\x84\x41", 4) + std::string("\x63\x00", 2) + std::string(10, '\0');
  EXPECT_EQ(record_bytes(12, 1), expected);

  const std::vector<DumpedScreen> screens = rt_.screens();
  // The end time is the last entry made on page 2, so the first screen showing it has the weeks,
  // days and begin time as well.
  const int page_two = find_screen(screens, "16 HR. 30 MIN.");
  ASSERT_NE(page_two, -1);
  EXPECT_EQ(screens[page_two].lines[5], "COST CENTER: SMALL OFFSET 11X17");
  EXPECT_EQ(screens[page_two].lines[9], "1. WEEK IN MONTH (1-4)                  2                   3");
  EXPECT_EQ(screens[page_two].lines[10], "2. DAY OF WEEK                          1                   5");
  EXPECT_EQ(screens[page_two].lines[15], "3. TIME OF DAY                          8 HR.  5 MIN.      16 HR. 30 MIN.");
  const int page_one = find_screen(screens, "---> QUARTERLY");
  ASSERT_NE(page_one, -1);
  EXPECT_EQ(screens[page_one].lines[7], "1. SCHEDULED REPAIR # 1  DESCRIPTION-----------> CLEAN ROLLERS");
  EXPECT_EQ(screens[page_one].lines[8], "2. MACHINE Nr. FOR MAINTENANCE (1-10, 99=ALL)--> 99");
}

TEST_F(MaintenanceProgram, EachWayOffARepairSavesItOrNot) {
  const std::string nine_repairs_on = [] {
    std::string keys;
    // Two ENTERs pass one repair, from page 1 to page 2 and on to the next repair, so nine rounds
    // lead from repair 1 to repair 10.
    for (int r = 1; r < 10; ++r) keys += "{ENTER}{ENTER}";
    return keys;
  }();
  const struct {
    const char* what;
    std::string keys;
    int saved_repair;       // the repair that holds "OIL", 0 for none
    const char* last_line;  // a line of the screen the keys end on
  } cases[] = {
      {"ESC on page 1", "5{ENTER}1OIL{ENTER}{ESC}", 1, "CHOOSE COST CENTER TO EDIT"},
      {"F5 on page 1 of repair 1", "5{ENTER}1OIL{ENTER}{F5}", 1, "CHOOSE COST CENTER TO EDIT"},
      {"F5 on page 1 of repair 3", "5{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}1OIL{ENTER}{F5}", 3, "SCHEDULED REPAIR # 2 "},
      {"ESC on page 2", "5{ENTER}1OIL{ENTER}{ENTER}{ESC}", 1, "CHOOSE COST CENTER TO EDIT"},
      {"ENTER on page 2", "5{ENTER}1OIL{ENTER}{ENTER}{ENTER}", 1, "SCHEDULED REPAIR # 2 "},
      {"ENTER on page 2 of repair 10", "5{ENTER}" + nine_repairs_on + "1OIL{ENTER}{ENTER}{ENTER}", 10,
       "CHOOSE COST CENTER TO EDIT"},
      // F5 on page 2 goes back to page 1 with the values kept, and writes nothing.
      {"F5 on page 2", "5{ENTER}1OIL{ENTER}{ENTER}{F5}", 0, "DESCRIPTION-----------> OIL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Also makes the file before the first case runs. Without the reset, an "OIL" saved by an
    // earlier case would count for a later one.
    for (int r = 1; r <= 10; ++r) write(5, r, MaintenanceSchedule{});  // empty again for each case
    run(c.keys);
    // All ten repairs are looked at, so a save that lands on a neighbouring repair fails as well
    // as one that is missing. Descriptions come back padded to 20 characters.
    for (int r = 1; r <= 10; ++r) {
      EXPECT_EQ(repair(5, r).description, r == c.saved_repair ? "OIL                 " : std::string(20, ' ')) << r;
    }
    EXPECT_NE(last_screen().text().find(c.last_line), std::string::npos) << last_screen().text();
  }
}

// The code carries both the kind of period and its month: up to 12 it is the month itself, 13 is
// monthly, and 21 to 24 are quarterly beginning in month code less 20, so 24 shows as month 4.
// Monthly needs no month, so its month line and legend stay blank.
TEST_F(MaintenanceProgram, PageOneShowsEachPeriodCode) {
  const std::vector<std::string> specific_legend = {
      "         1. January          7. July", "         2. February         8. August",
      "         3. March            9. September", "         4. April            10. October",
      "         5. May              11. November", "         6. June             12. December"};
  const std::vector<std::string> quarterly_legend = {"         1. January", "         2. February",
                                                     "         3. March", "         4. April", "", ""};
  const std::vector<std::string> no_legend = {"", "", "", "", "", ""};
  const struct {
    int period;
    std::string shown;
    std::string month_line;
    std::vector<std::string> legend;
  } cases[] = {
      {0, "SPECIFIC MONTH", "4. MONTH FOR REPAIR (Begin.month if quarterly)->  0", specific_legend},
      {7, "SPECIFIC MONTH", "4. MONTH FOR REPAIR (Begin.month if quarterly)->  7", specific_legend},
      {12, "SPECIFIC MONTH", "4. MONTH FOR REPAIR (Begin.month if quarterly)-> 12", specific_legend},
      {13, "MONTHLY", "", no_legend},
      {21, "QUARTERLY", "4. MONTH FOR REPAIR (Begin.month if quarterly)->  1", quarterly_legend},
      {24, "QUARTERLY", "4. MONTH FOR REPAIR (Begin.month if quarterly)->  4", quarterly_legend},
  };
  for (const auto& c : cases) {
    MaintenanceSchedule schedule;
    schedule.period = c.period;
    write(1, 1, schedule);
    run("1{ENTER}");
    const DumpedScreen& page = last_screen();
    EXPECT_EQ(page.lines[9], "3. CHOOSE PERIOD IN WHICH REPAIR TAKES PLACE---> " + c.shown) << c.period;
    EXPECT_EQ(page.lines[13], c.month_line) << c.period;
    EXPECT_EQ(std::vector<std::string>(page.lines.begin() + 14, page.lines.begin() + 20), c.legend) << c.period;
  }
}

TEST_F(MaintenanceProgram, PeriodAndMonthChoicesAndTheirRefusals) {
  const struct {
    const char* keys;
    int period;
  } cases[] = {
      {"3B43{ENTER}", 23},             // quarterly from March
      {"3B45{ENTER}2{ENTER}", 22},     // a fifth quarter month is asked again
      {"3A4", 13},                     // monthly: the month is not asked
      {"3C412{ENTER}", 12},
      {"3C413{ENTER}{ENTER}", 1},      // month 13 asked again, then kept
      {"3X3{ENTER}", 0},               // another letter asked again, nothing typed keeps it
  };
  for (const auto& c : cases) {
    write(1, 1, MaintenanceSchedule{});
    run(std::string("1{ENTER}") + c.keys + "{ESC}{ESC}");
    EXPECT_EQ(repair(1, 1).period, c.period) << c.keys;
  }
}

// Weeks 1-4, days 1-7, hours 0-23 and minutes 0-59 are taken, anything else leaves the value;
// a time shows its nearest minute.
TEST_F(MaintenanceProgram, WeekDayAndTimeEntriesAreHeldToTheirRanges) {
  MaintenanceSchedule start;
  // Begin and end are week, day and time in hours. They differ in every field, so an entry put in
  // the wrong one is seen.
  start.begin = {2, 2, 8.0f + 5.0f / 60.0f};
  start.end = {3, 4, 17.0f + 45.0f / 60.0f};
  const struct {
    const char* keys;
    WorkTime begin;
    WorkTime end;
  } cases[] = {
      {"150", {2, 2, start.begin.time}, start.end},      // week 5 and week 0 refused
      {"141", {4, 2, start.begin.time}, {1, 4, start.end.time}},
      {"208", start.begin, {3, 4, start.end.time}},      // day 0 and day 8 refused
      {"217", {2, 1, start.begin.time}, {3, 7, start.end.time}},
      {"324{ENTER}60{ENTER}{ENTER}{ENTER}", start.begin, start.end},
      {"323{ENTER}59{ENTER}0{ENTER}0{ENTER}", {2, 2, 23.0f + 59.0f / 60.0f}, {3, 4, 0.0f}},
  };
  // The second ENTER passes page 1 unchanged, so each case's keys start on page 2. An empty ENTER
  // keeps a time while a typed 0 is a value, which is why the last case ends at 0:00.
  for (const auto& c : cases) {
    write(1, 1, start);
    run(std::string("1{ENTER}{ENTER}") + c.keys + "{ESC}{ESC}");
    const MaintenanceSchedule saved = repair(1, 1);
    // Compared exactly, not within a tolerance: a refused entry must leave the stored float as it
    // was.
    EXPECT_EQ(saved.begin, c.begin) << c.keys;
    EXPECT_EQ(saved.end, c.end) << c.keys;
  }
  write(1, 1, start);
  run("1{ENTER}{ENTER}");
  // As a float, 8:05 lies just below its true value and gives about 4.99998 minutes, so cutting
  // off the fraction would show 4.
  EXPECT_EQ(last_screen().lines[15], "3. TIME OF DAY                          8 HR.  5 MIN.      17 HR. 45 MIN.");
}

TEST_F(MaintenanceProgram, EscapeAtTheMenuHandsBackToSchedule) {
  EXPECT_TRUE(run("{ESC}").handed_over_to("SCHEDULE"));
  const std::vector<DumpedScreen> screens = rt_.screens();
  const int menu = find_screen(screens, "CHOOSE COST CENTER TO EDIT, <ESC>=Exit-->");
  ASSERT_NE(menu, -1);
  // The menu runs down columns of 16, so a row holds n, n + 16 and n + 32, and cost centre n of
  // the first column stands on line n + 2.
  EXPECT_EQ(screens[menu].lines[3], " 1. TYPESETTING         17.                      33.");
  EXPECT_EQ(screens[menu].lines[14], "12. SMALL OFFSET 11X17  28.                      44.");
  EXPECT_EQ(screens[menu].lines[5], " 3. PASTEUPS            19.                      35.");
}

}  // namespace
}  // namespace shop::lundari
