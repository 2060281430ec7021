// PELTRA run whole in the test process on a small shop: the start question, a normal finish
// with its lists and stamp, a late step stopping at the re-schedule menu and each way on from
// there, the due-date review, and every way out without a schedule clearing the stamp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/records/file_names.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "common/runtime/test_runtime.h"
#include "scheduling/peltra/peltra_program.h"
#include "scheduling/schedule_files/availability_file.h"
#include "scheduling/schedule_files/job_list_files.h"
#include "scheduling/schedule_files/schedule_entry_file.h"
#include "scheduling/schedule_files/schedule_records.h"
#include "tests/unit/jobs_test_files.h"
#include "tests/unit/scheduling_fixture.h"

namespace shop::peltra {
namespace {

using schedule::ScheduleEntry;

// A job part of the shop: its job number, due date and hours per hours slot.
struct ShopPart {
  float job_number;
  const char* due_date;
  std::vector<std::pair<int, float>> straight_hours;  // slot, estimated straight time
};

class PeltraProgram : public ::testing::Test {
 protected:
  PeltraProgram() { rt_.env().set_variable("SHOP_TODAY", "2026-12-10"); }

  // The job file, today's availability, the sorted list of the parts in their order, and a
  // stamp whose record 1 holds 1 (so that a cleared stamp shows).
  void write_shop(const std::vector<ShopPart>& parts, bool availability = true) {
    std::vector<testing::TestJobPart> job_parts;
    std::vector<schedule::SortedJobStep> steps;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      testing::TestJobPart part = testing::test_job_part('*', parts[i].job_number);
      part.first_press = 1;
      for (const auto& [slot, hours] : parts[i].straight_hours) part.hours[static_cast<std::size_t>(slot)].estimated_straight = hours;
      job_parts.push_back(part);
      steps.push_back({static_cast<float>(group_first_record(static_cast<std::int64_t>(i) + 1, kJobGroupSize)),
                       parts[i].job_number * 10, 0, schedule::kNoEarliestDate});
    }
    testing::write_test_job_file(rt_.file("JBFILE.EST"), job_parts);
    RecordFile file;
    file.open(rt_.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::int64_t header = group_first_record(static_cast<std::int64_t>(i) + 1, kJobGroupSize);
      file.read(header);
      file.set(job_header::kDueDate, parts[i].due_date);
      file.write(header);
    }
    file.close();
    if (availability) {
      file.open(rt_.file("AV261210.EST"), schedule::availability_record::kLength, OpenKind::Update);
      testing::uniform_availability().save_all(file);
      file.close();
    }
    file.open(rt_.file("SORTF.EST"), schedule::sorted_job_step_record::kLength, OpenKind::Update);
    schedule::write_sorted_job_steps(file, steps);
    file.close();
    file.open(rt_.file("SCHDATE.EST"), schedule::schedule_stamp_record::kLength, OpenKind::Update);
    file.set(schedule::schedule_stamp_record::kCleared, 1.0);
    file.write(1);
    file.close();
  }

  ProgramOutcome run(const std::string& keys) {
    CommonBlock block;
    block.set_number(slot::kAccessValue, 3);
    block.set_text(slot::kTablePath, rt_.dir());
    block.set_text(slot::kDataPath, rt_.dir());
    block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
    rt_.hand_over_block(block);
    rt_.set_keys(keys);
    return rt_.run([] { run_program(kProgram); });
  }

  std::vector<ScheduleEntry> entries(const std::string& name) {
    schedule::ScheduleEntryFile list;
    list.open(rt_.file(name));
    std::vector<ScheduleEntry> read = list.read_entries();
    list.close();
    return read;
  }

  float stamp_cleared() {
    RecordFile file;
    file.open(rt_.file("SCHDATE.EST"), schedule::schedule_stamp_record::kLength, OpenKind::Update);
    file.read(1);
    return file.get(schedule::schedule_stamp_record::kCleared);
  }

  std::string stamp_date() {
    RecordFile file;
    file.open(rt_.file("SCHDATE.EST"), schedule::schedule_stamp_record::kLength, OpenKind::Update);
    file.read(2);
    return file.get(schedule::schedule_stamp_record::kFinishDate);
  }

  schedule::AvailabilityTable availability() {
    RecordFile file;
    file.open(rt_.file("AV261210.EST"), schedule::availability_record::kLength, OpenKind::Update);
    schedule::AvailabilityTable table;
    table.load(file);
    return table;
  }

  int count_screens(const std::string& text) {
    int count = 0;
    for (int at = find_screen(rt_.screens(), text); at >= 0; at = find_screen(rt_.screens(), text, at + 1)) ++count;
    return count;
  }

  TestRuntime rt_;
};

// A part of 3 hours' typesetting and 4 on the press, due in a week; and a rush part of 13 hours
// on the press, due today.
const ShopPart kWeekPart{5100, "12/17/26", {{1, 3}, {12, 4}}};
const ShopPart kRushPart{5200, "12/10/26", {{12, 13}}};

TEST_F(PeltraProgram, ANormalScheduleIsDistributedStampedAndHandedToThePrintProgram) {
  write_shop({kWeekPart});
  const ProgramOutcome outcome = run("X{ESC}N");  // other keys ask again
  EXPECT_TRUE(outcome.handed_over_to("ZENTHALO"));
  EXPECT_EQ(count_screens("<N>ormal Schedule, or <I>gnore Due Dates -->"), 3);
  const std::vector<ScheduleEntry> schedule = {{"20261210", 1, 1, 3, 0, 51000, 'N', 'N'},
                                               {"20261210", 12, 1, 4, 0, 51000, 'N', 'N'}};
  EXPECT_EQ(entries("PELTRA.EST"), schedule);
  EXPECT_EQ(entries("CC1.EST"), std::vector<ScheduleEntry>{schedule[0]});
  EXPECT_EQ(entries("CC12.EST"), std::vector<ScheduleEntry>{schedule[1]});
  EXPECT_TRUE(entries("CC45.EST").empty());
  EXPECT_EQ(entries("DT261210.EST"), schedule);
  EXPECT_TRUE(entries("DT261211.EST").empty());
  EXPECT_EQ(stamp_date(), "20261210");
  EXPECT_EQ(stamp_cleared(), 1);  // record 1 is left alone by a normal finish
  EXPECT_EQ(availability().at(1, 12).straight_booked, 4);
}

TEST_F(PeltraProgram, ALateStepStopsAtTheMenuAndEscapeLeavesWithTheStampCleared) {
  write_shop({kRushPart, kWeekPart});
  const ProgramOutcome outcome = run("N{ESC}");
  EXPECT_TRUE(outcome.handed_over_to("SCHEDULE"));
  const std::vector<DumpedScreen> screens = rt_.screens();
  const int menu = find_screen(screens, "CANNOT BE SCHEDULED");
  ASSERT_GE(menu, 0);
  const DumpedScreen& screen = screens[static_cast<std::size_t>(menu)];
  EXPECT_EQ(screen.lines[1], " WORKING ON JOB  5200  IN COST CENTER  12 . CANNOT BE SCHEDULED");
  EXPECT_EQ(screen.lines[9], "         1. USE ALL AVAILABLE OVERTIME");  // mode 0 marks none
  EXPECT_EQ(screen.lines[22], std::string(29, ' ') + "ENTER CHOICE, <ESC>=Exit --->");
  EXPECT_EQ(stamp_cleared(), 0);
  // The pass as far as it came: typesetting, then the rush part's first day on the press.
  EXPECT_EQ(entries("PELTRA.EST"), (std::vector<ScheduleEntry>{{"20261210", 1, 1, 3, 0, 51000, 'N', 'N'},
                                                               {"20261210", 12, 1, 8, 0, 52000, 'N', 'N'}}));
  EXPECT_EQ(availability().at(1, 12).straight_booked, 8);
}

TEST_F(PeltraProgram, AnOvertimeChoiceRunsThePassAgainAndMarksItsOption) {
  write_shop({kRushPart, kWeekPart});
  // 8 hours of straight time and 4 of overtime are not 13: option 1 stops again, marked; keys
  // that are no option ask again; option 4 ignores the due date.
  const ProgramOutcome outcome = run("N" "08A" "1" "4");
  EXPECT_TRUE(outcome.handed_over_to("ZENTHALO"));
  // The first menu for each of its four keys, the second, and the second once more as the
  // program hands over.
  EXPECT_EQ(count_screens("ENTER CHOICE, <ESC>=Exit --->"), 6);
  const int second = find_screen(rt_.screens(), "USE ALL AVAILABLE OVERTIME  <---");
  ASSERT_GE(second, 0);
  EXPECT_EQ(entries("PELTRA.EST"), (std::vector<ScheduleEntry>{
                                       {"20261210", 1, 1, 3, 0, 51000, 'N', 'N'},
                                       {"20261210", 12, 1, 8, 4, 52000, 'N', 'N'},
                                       {"20261211", 12, 1, 1, 0, 52000, 'N', 'Y'},
                                       {"20261211", 12, 1, 4, 0, 51000, 'N', 'N'}}));
  const schedule::AvailabilityTable after = availability();
  EXPECT_EQ(after.at(1, 12).straight_booked, 8);  // the first pass's bookings reset before
  EXPECT_EQ(after.at(1, 12).overtime_booked, 4);
  EXPECT_EQ(after.at(2, 12).straight_booked, 5);
}

TEST_F(PeltraProgram, TheDueDateAndHoursOptionsResetTheRunAndHandOver) {
  struct Case {
    const char* key;
    const char* program;
  };
  for (const Case& c : {Case{"6", "TORVANE"}, Case{"7", "BELMISK"}}) {
    write_shop({kRushPart, kWeekPart});
    const ProgramOutcome outcome = run(std::string("N") + c.key);
    EXPECT_TRUE(outcome.handed_over_to(c.program)) << c.key;
    EXPECT_FALSE(file_exists(rt_.file("PELTRA.EST"))) << c.key;
    EXPECT_EQ(availability().at(1, 12).straight_booked, 0) << c.key;
    EXPECT_EQ(availability().at(1, 1).shared_straight_booked, 0) << c.key;
    for (int cc : {1, 22, 45}) EXPECT_TRUE(file_exists(rt_.file("CC" + std::to_string(cc) + ".EST"))) << cc;
    RecordFile sorted;
    sorted.open(rt_.file("SORTF.EST"), schedule::sorted_job_step_record::kLength, OpenKind::Update);
    const auto steps = schedule::read_sorted_job_steps(sorted).records;
    sorted.close();
    EXPECT_EQ(steps[0].earliest_start_time, 0) << c.key;
    EXPECT_EQ(steps[0].earliest_start_date, schedule::kNoEarliestDate) << c.key;
    EXPECT_EQ(stamp_cleared(), 0) << c.key;
  }
}

TEST_F(PeltraProgram, AJobDueBeforeTodayTakesOnlyARealDateFromTodayOn) {
  write_shop({{5300, "12/01/26", {{1, 2}}}});
  const ProgramOutcome outcome =
      run("N" "1/5/27{ENTER}" "12/09/26{ENTER}" "02/30/27{ENTER}" "12/3X{BS}{ESC}" "01/05/27{ENTER}");
  EXPECT_TRUE(outcome.handed_over_to("ZENTHALO"));
  // The prompt with nothing typed: four times the review, and once more after ESC took back
  // what was typed.
  const std::vector<DumpedScreen> screens = rt_.screens();
  int empty_prompts = 0;
  for (const DumpedScreen& screen : screens) {
    empty_prompts += screen.lines[19] == std::string(19, ' ') + "ENTER NEW DUE DATE FOR JOB (MM/DD/YY)---->";
  }
  EXPECT_EQ(empty_prompts, 5);
  const int review = find_screen(screens, "HAS A DUE DATE OF: 12/01/26");
  ASSERT_GE(review, 0);
  EXPECT_EQ(screens[static_cast<std::size_t>(review)].lines[9],
            "         CUSTOMER: CORNERSTONE CHURCH            JOB NUMBER:  5300");
  RecordFile file;
  file.open(rt_.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  file.read(2);
  EXPECT_EQ(file.get(job_header::kDueDate), "01/05/27");
}

TEST_F(PeltraProgram, WithoutTodaysHoursAvailableNothingIsScheduled) {
  write_shop({kWeekPart}, false);
  ProgramOutcome outcome = run("Nx");
  EXPECT_TRUE(outcome.handed_over_to("SCHEDULE"));
  EXPECT_NE(find_screen(rt_.screens(), "NO HOURS AVAILABLE FOR TODAY: AV261210.EST IS MISSING OR INCOMPLETE"), -1);
  EXPECT_FALSE(file_exists(rt_.file("AV261210.EST")));
  EXPECT_FALSE(file_exists(rt_.file("PELTRA.EST")));
  EXPECT_EQ(stamp_cleared(), 0);

  // A file without every bucket is not scheduled on either.
  RecordFile short_file;
  short_file.open(rt_.file("AV261210.EST"), schedule::availability_record::kLength, OpenKind::Update);
  short_file.write(100);
  short_file.close();
  write_shop({kWeekPart}, false);
  outcome = run("Nx");
  EXPECT_TRUE(outcome.handed_over_to("SCHEDULE"));
  EXPECT_FALSE(file_exists(rt_.file("PELTRA.EST")));
}

TEST_F(PeltraProgram, AnEmptyJobFileHasNoJobsToSchedule) {
  write_shop({});
  RecordFile file;
  file.open(rt_.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  file.set(estimate_file_header::kRecordCount, 0.0);
  file.write(1);
  file.close();
  const ProgramOutcome outcome = run("N");
  EXPECT_TRUE(outcome.handed_over_to("SCHEDULE"));
  EXPECT_NE(find_screen(rt_.screens(), "NO JOBS IN FILE"), -1);
  EXPECT_EQ(stamp_cleared(), 0);
}

TEST_F(PeltraProgram, AnErrorClearsTheStampInTheTrapBeforeHandingBack) {
  write_shop({kWeekPart});
  rt_.inject_disk_fault({"PELTRA.EST", FileOperation::kWrite, err::kDiskFull});
  const ProgramOutcome outcome = run("Nx");
  EXPECT_TRUE(outcome.handed_over_to("SCHEDULE"));
  const std::vector<DumpedScreen> screens = rt_.screens();
  const int trap = find_screen(screens, "ERROR 61  IN LINE 500  OF PELTRA");
  ASSERT_GE(trap, 0);
  EXPECT_EQ(screens[static_cast<std::size_t>(trap)].lines[13], " Press Any Key to Continue");
  EXPECT_EQ(stamp_cleared(), 0);
}

TEST_F(PeltraProgram, APartThatIsNoJobIsLeftOutWithALineAndAKeyBeforeTheFinish) {
  struct Case {
    const char* due_date;
    const char* keys;
  };
  // The second part's job is due before today: its review takes the screen during the pass,
  // and the lines left out stand again after it.
  for (const Case& c : {Case{"12/17/26", "Nx"}, Case{"12/01/26", "N" "01/05/27{ENTER}" "x"}}) {
    write_shop({{kWeekPart.job_number, c.due_date, kWeekPart.straight_hours}});
    RecordFile file;
    file.open(rt_.file("SORTF.EST"), schedule::sorted_job_step_record::kLength, OpenKind::Update);
    schedule::write_sorted_job_steps(file, {{2, 51000, 0, schedule::kNoEarliestDate},
                                            {7, 99990, 0, schedule::kNoEarliestDate}});
    file.close();
    const int first_screen = static_cast<int>(rt_.screens().size());
    const ProgramOutcome outcome = run(c.keys);
    EXPECT_TRUE(outcome.handed_over_to("ZENTHALO")) << c.due_date;
    const std::vector<DumpedScreen> screens = rt_.screens();
    const int told = find_screen(screens, "1 LEFT OUT -- Press Any Key to Continue", first_screen);
    ASSERT_GE(told, 0) << c.due_date;
    const DumpedScreen& screen = screens[static_cast<std::size_t>(told)];
    EXPECT_EQ(screen.lines[9], "         NOW SCHEDULING JOBS") << c.due_date;
    EXPECT_EQ(screen.lines[11], "JOB 9999 SKIPPED: RECORD 7 IS NO JOB OF THE JOB FILE") << c.due_date;
    EXPECT_EQ(screen.text().find("ENTER NEW DUE DATE"), std::string::npos) << c.due_date;
    EXPECT_EQ(entries("PELTRA.EST").size(), 2u) << c.due_date;
  }
}

TEST_F(PeltraProgram, IgnoringDueDatesMarksTheLatePiecesAndFinishes) {
  write_shop({kRushPart});
  const ProgramOutcome outcome = run("i");
  EXPECT_TRUE(outcome.handed_over_to("ZENTHALO"));
  EXPECT_EQ(entries("PELTRA.EST"), (std::vector<ScheduleEntry>{{"20261210", 12, 1, 8, 0, 52000, 'N', 'N'},
                                                               {"20261211", 12, 1, 5, 0, 52000, 'N', 'Y'}}));
}

}  // namespace
}  // namespace shop::peltra
