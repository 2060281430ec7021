// MIRANOK run whole in the test process: its start (the employee list and work_counter, the
// job-file disk prompt), the keys of its job parts, the choice of one part or all open parts,
// and the way back to "COST".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/block/carrier.h"
#include "common/block/common_block.h"
#include "common/records/job_file_record.h"
#include "common/records/job_part_key.h"
#include "common/records/record_file.h"
#include "common/runtime/test_runtime.h"
#include "jobs/miranok/miranok_program.h"
#include "tests/unit/jobs_test_files.h"
#include "tests/support/activity_report_files.h"

namespace shop {
namespace {

using testing::test_job_part;

class MiranokProgram : public ::testing::Test {
 protected:
  MiranokProgram() {
    testing::write_test_cost_center_tables(rt_.dir());
    testing::write_test_employees(rt_.file("EMPFILE.EST"), 3, {101, 0, 104});
    // Job 1234: a part, an empty group, a part; job 5678: a billed part and one whose hours are
    // completed.
    testing::write_test_job_file(rt_.file("JBFILE.EST"),
                                 {test_job_part('*', 1234, "PROGRAM COVER"), test_job_part(' ', 1234),
                                  test_job_part('B', 1234, "PROGRAM TEXT"), test_job_part('C', 5678, "BILLED STICKERS"),
                                  test_job_part('H', 5678, "HOLIDAY CATALOG")});
    testing::write_test_daily_entries(rt_.file("MHJOB.EST"), {
                                                                  {12340, 101, 1001, 0, 1, 0, 10},
                                                                  {12341, 101, 1001, 0, 1, 0, 11},
                                                                  {12342, 101, 1001, 0, 1, 0, 12},
                                                                  {56780, 101, 1001, 0, 1, 0, 13},
                                                                  {56781, 101, 1001, 0, 1, 0, 14},
                                                              });
  }

  // Starts MIRANOK as the "COST" menu would, with the keys, until it hands over or ends.
  ProgramOutcome run(const std::string& keys, const std::string& no_swap = "Y") {
    CommonBlock block;
    block.set_number(slot::kAccessValue, 3);
    block.set_text(slot::kTablePath, rt_.dir());
    block.set_text(slot::kDataPath, rt_.dir());
    block.set_text(slot::kNoSwapFlag, no_swap);
    block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
    block.set_text(slot::kPrinterFormFeed, "<FF>");
    rt_.hand_over_block(block);
    rt_.set_keys(keys);
    return rt_.run([] { run_program(miranok::kProgram); });
  }

  float carried_work_counter() const { return read_carrier(rt_.file("block.carrier")).block.work_counter(); }

  TestRuntime rt_;
};

TEST_F(MiranokProgram, WithoutEmployeesItSaysSoAndHandsBackToCost) {
  testing::write_test_employees(rt_.file("EMPFILE.EST"), 2, {0, -1});
  const ProgramOutcome outcome = run("");
  EXPECT_TRUE(outcome.handed_over_to("COST"));
  const std::vector<DumpedScreen> screens = rt_.screens();
  const int message = find_screen(screens, "NO EMPLOYEES IN FILE");
  ASSERT_GE(message, 0);
  EXPECT_EQ(screens[message].lines[9], std::string(9, ' ') + "NO EMPLOYEES IN FILE");
  EXPECT_EQ(find_screen(screens, "JOB ACTIVITY REPORT"), -1);
  EXPECT_EQ(carried_work_counter(), 2);
}

TEST_F(MiranokProgram, TheEmployeeSlotsGoIntoWorkCounter) {
  EXPECT_TRUE(run("{ESC}").handed_over_to("COST"));
  EXPECT_EQ(carried_work_counter(), 3);
  EXPECT_EQ(rt_.printed(), "");
}

TEST_F(MiranokProgram, TheJobFileDiskIsAskedForUnlessAllFilesAreOnOneDisk) {
  EXPECT_TRUE(run("x{ESC}", "N").handed_over_to("COST"));
  std::vector<DumpedScreen> screens = rt_.screens();
  const int prompt = find_screen(screens, "INSERT JOB FILE DISK IN DRIVE");
  ASSERT_GE(prompt, 0);
  EXPECT_EQ(screens[prompt].lines[9], std::string(9, ' ') + "INSERT JOB FILE DISK IN DRIVE " + rt_.dir());
  EXPECT_EQ(screens[prompt].lines[11], std::string(9, ' ') + "Press Any Key When Ready");
  EXPECT_GT(find_screen(screens, "ENTER JOB NUMBER FOR REPORT", prompt), prompt);

  const int before = static_cast<int>(screens.size());
  EXPECT_TRUE(run("{ESC}", "Y").handed_over_to("COST"));
  EXPECT_EQ(find_screen(rt_.screens(), "INSERT JOB FILE DISK", before), -1);
}

// The parts as the index keys them: the empty group counts in job 1234's part index though it
// is not indexed, and the billed part of job 5678 keeps its index; one part is reported by the
// key typed, whatever its status.
TEST_F(MiranokProgram, OnePartIsReportedByTheKeyTyped) {
  struct Case {
    const char* typed;
    const char* reported;  // the header's key and description, or nullptr: "JOB NOT IN FILE"
  };
  const Case cases[] = {
      {"1234", "    1234.0  PROGRAM COVER"},
      {"1234.2", "    1234.2  PROGRAM TEXT"},
      {"1234.1", nullptr},  // the empty group
      {"5678", "    5678.0  BILLED STICKERS"},
      {"5678.1", "    5678.1  HOLIDAY CATALOG"},
      {"9999", nullptr},
  };
  for (const Case& c : cases) {
    const int before = static_cast<int>(rt_.screens().size());
    const std::size_t printed_before = rt_.printed().size();
    EXPECT_TRUE(run(std::string(c.typed) + "{ENTER}S{ESC}").handed_over_to("COST")) << c.typed;
    const std::string printed = rt_.printed().substr(printed_before);
    const std::vector<DumpedScreen> screens = rt_.screens();
    const int not_found = find_screen(screens, "JOB NOT IN FILE", before);
    if (c.reported == nullptr) {
      EXPECT_EQ(printed, "") << c.typed;
      ASSERT_GE(not_found, 0) << c.typed;
      EXPECT_EQ(screens[not_found].lines[13], std::string(9, ' ') + "JOB NOT IN FILE");
      // The job prompt again, the message gone.
      EXPECT_EQ(find_screen(screens, "JOB NOT IN FILE", not_found + 1), -1) << c.typed;
    } else {
      EXPECT_EQ(not_found, -1) << c.typed;
      EXPECT_NE(printed.find(std::string("JOB REPORT FOR: ") + c.reported), std::string::npos) << c.typed << "\n"
                                                                                                << printed;
      EXPECT_EQ(printed.substr(printed.size() - 4), "<FF>") << c.typed;
    }
  }
}

// The key of a part is the one the job costing gives it, though the costing leaves the billed
// part before it out of its index: both count the part index against the group before it.
TEST_F(MiranokProgram, APartHasTheKeyTheJobCostingGivesIt) {
  RecordFile job_file;
  job_file.open(rt_.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::SharedRead);
  const auto costed = job_part_index(job_file, [](char s) { return status_included_by(ProgramId::kKorvine, s); });
  job_file.close();
  const JobPartEntry* catalog = find_job_part(costed, JobPartKey{56781});
  ASSERT_NE(catalog, nullptr);
  EXPECT_EQ(catalog->header_record, group_first_record(5, kJobGroupSize));
  run("5678.1{ENTER}D{ESC}");
  // The entry booked against 5678.1 (cost 14) is the catalog's.
  EXPECT_NE(rt_.printed().find("HOLIDAY CATALOG"), std::string::npos);
  EXPECT_NE(rt_.printed().find("   $14.00"), std::string::npos) << rt_.printed();
  EXPECT_EQ(rt_.printed().find("   $13.00"), std::string::npos) << rt_.printed();
}

// "A": every part of the index in job-file order whose status is open or whose hours are
// completed; the billed part is passed over.
TEST_F(MiranokProgram, AllPartsTakeTheOpenOnesInFileOrder) {
  EXPECT_TRUE(run("A{ENTER}S{ESC}").handed_over_to("COST"));
  const std::string printed = rt_.printed();
  std::vector<std::string> jobs;
  for (std::size_t at = printed.find("  JOB: "); at != std::string::npos; at = printed.find("  JOB: ", at + 1)) {
    jobs.push_back(printed.substr(at + 7, 9));  // the customer line's key
  }
  EXPECT_EQ(jobs, (std::vector<std::string>{"   1234.0", "   1234.2", "   5678.1"}));
  EXPECT_NE(printed.find("TOTAL ALL JOBS CHARGEABLE :"), std::string::npos);
  EXPECT_EQ(printed.substr(printed.size() - 4), "<FF>");
}

// A key below 1 asks for the job again; anything but "D", "S" or "C" for the kind (ESC too)
// goes back to the main screen; nothing is printed either way.
TEST_F(MiranokProgram, UnknownAnswersAskAgain) {
  EXPECT_TRUE(run("0{ENTER}XY{ENTER}1234{ENTER}X1234{ENTER}{ESC}{ESC}").handed_over_to("COST"));
  EXPECT_EQ(rt_.printed(), "");
  const std::vector<DumpedScreen> screens = rt_.screens();
  int kind_prompts = 0;
  for (const DumpedScreen& screen : screens) {
    if (screen.lines[11].find("<D>etail Report") == 0) ++kind_prompts;
  }
  EXPECT_EQ(kind_prompts, 2);
}

// N in record 1 of the daily entries is held to the entries the file holds, and an entry past
// N + 1 is never read.
TEST_F(MiranokProgram, TheDailyEntryCountIsHeldToTheFile) {
  struct Case {
    double count;
    const char* total;  // of the part's two entries (10 and 20)
  };
  const Case cases[] = {{1000, "    $30.00"}, {2, "    $30.00"}, {1, "    $10.00"}, {0, "     $0.00"}};
  for (const Case& c : cases) {
    testing::write_test_daily_entries(rt_.file("MHJOB.EST"),
                                      {{12340, 101, 1001, 0, 1, 0, 10}, {12340, 101, 1002, 0, 1, 0, 20}}, c.count);
    const std::size_t before = rt_.printed().size();
    EXPECT_TRUE(run("1234{ENTER}S{ESC}").handed_over_to("COST")) << c.count;
    const std::string printed = rt_.printed().substr(before);
    const std::size_t line = printed.find("TOTAL CHARGEABLE FOR JOB:");
    ASSERT_NE(line, std::string::npos) << c.count;
    EXPECT_EQ(printed.substr(line + 105, 10), c.total) << c.count << "\n" << printed;
  }
}

// The shop's old limits (2000 indexed parts, 500 employees, 2000 entries of a part) are gone:
// every table holds what the files hold.
TEST_F(MiranokProgram, TablesHoldWhatTheFilesHold) {
  std::vector<testing::TestJobPart> parts;
  for (int job = 1; job <= 2001; ++job) parts.push_back(test_job_part('*', static_cast<float>(job), "PART"));
  testing::write_test_job_file(rt_.file("JBFILE.EST"), parts);
  std::vector<float> employees(501, 0);
  employees.back() = 777;  // the only employee, in slot 501
  testing::write_test_employees(rt_.file("EMPFILE.EST"), 501, employees);
  testing::write_test_daily_entries(rt_.file("MHJOB.EST"),
                                    std::vector<testing::TestEntry>(2100, {20010, 777, 163, 1, 0, 0, 1}));
  EXPECT_TRUE(run("2001{ENTER}S{ESC}").handed_over_to("COST"));
  const std::string printed = rt_.printed();
  EXPECT_NE(printed.find("JOB REPORT FOR:     2001.0  PART"), std::string::npos) << printed;
  EXPECT_NE(printed.find("  $2100.00"), std::string::npos) << printed;
}

// A table another program holds: the error trap reports it with the locked-file line and hands
// back to "COST" after a key.
TEST_F(MiranokProgram, ATableHeldElsewhereEndsInTheErrorTrap) {
  rt_.inject_disk_fault({"PLATES.EST", FileOperation::kOpen, 70});
  EXPECT_TRUE(run("x").handed_over_to("COST"));
  const std::vector<DumpedScreen> screens = rt_.screens();
  const int trap = find_screen(screens, "Press Any Key to Continue");
  ASSERT_GE(trap, 0);
  EXPECT_EQ(screens[trap].lines[11], " ERROR 70  IN LINE 200  OF MIRANOK");
  EXPECT_EQ(screens[trap].lines[12], "    Error attempting to open a LOCKED file");
}

}  // namespace
}  // namespace shop
