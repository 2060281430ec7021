// The job status report DESKORA run whole in the test process: its printed pages byte for byte,
// paging by work_counter, the selection prompts, the customer screen, the printer prompt and the
// way back to "SCHEDULE".
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/printer/printer.h"
#include "common/printer/printer_faults.h"
#include "common/runtime/test_runtime.h"
#include "jobs/cost_centers/cost_center_tables.h"
#include "jobs/deskora/deskora_program.h"
#include "tests/unit/jobs_test_files.h"

namespace shop::deskora {
namespace {

using testing::slot_hours;
using testing::TestJobPart;

const std::string kCrLf = "\r\n";
std::string spaces(int n) { return std::string(n, ' '); }

// Finishing order: fold (2) before saddle stitching (3), the others in their own places.
void write_test_finishing_order(const std::string& path) {
  RecordFile file;
  file.open(path, cost_center_tables::kFinishingOrderRecordLength, OpenKind::Update);
  file.write(1);
  for (int j = 1; j <= 24; ++j) {
    file.set(cost_center_tables::kFinishingPosition, j == 2 ? 3 : j == 3 ? 2 : j);
    file.write(cost_center_tables::record_of(j));
  }
  file.close();
}

TestJobPart part(char status, float job, std::string customer, std::string due, int job_class, int salesman) {
  TestJobPart p = testing::test_job_part(status, job, "PART OF " + std::to_string(static_cast<int>(job)));
  p.customer_code = std::move(customer);
  p.due_date = std::move(due);
  p.job_class = job_class;
  p.salesman = salesman;
  return p;
}

// A shop for one run of DESKORA: cost-centre tables, a finishing order and a job file in the
// test runtime's directory.
class StatusReportShop {
 public:
  StatusReportShop() {
    testing::write_test_cost_center_tables(rt_.dir());
    write_test_finishing_order(rt_.file("BORD.EST"));
  }

  void write_jobs(const std::vector<TestJobPart>& parts) { testing::write_test_job_file(rt_.file("JBFILE.EST"), parts); }

  // Starts DESKORA as the "SCHEDULE" menu would, with the keys, until it hands over or the keys
  // run out.
  ProgramOutcome run(const std::string& keys, float work_counter = 0) {
    return run(kProgram, keys, work_counter);
  }
  ProgramOutcome run(const ProgramScreens<Session, Place>& program, const std::string& keys, float work_counter) {
    CommonBlock block;
    block.set_number(slot::kAccessValue, 3);
    block.set_text(slot::kTablePath, rt_.dir());
    block.set_text(slot::kDataPath, rt_.dir());
    block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
    block.set_text(slot::kPrinterWideA, "<WA>");
    block.set_text(slot::kPrinterWideB, "<WB>");
    block.set_text(slot::kPrinterFormFeed, "<FF>");
    block.set_number(slot::kWorkCounter, work_counter);
    block.set_number(slot::kScreenForeground, 7);
    block.set_number(slot::kScreenBackground, 1);
    rt_.hand_over_block(block);
    rt_.set_keys(keys);
    return rt_.run([&program] { run_program(program); });
  }

  // The job numbers of the job lines printed, in their order.
  std::vector<int> printed_jobs() const {
    std::vector<int> jobs;
    const std::string printed = rt_.printed();
    const std::regex job_line("JOB:  ([0-9]+) ");
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), job_line); it != std::sregex_iterator(); ++it) {
      jobs.push_back(std::stoi((*it)[1]));
    }
    return jobs;
  }

  float work_counter() const { return common_block().work_counter(); }

  // How often a text stands in what was printed.
  int printed_count(const std::string& text) const {
    const std::string printed = rt_.printed();
    int count = 0;
    for (std::size_t at = printed.find(text); at != std::string::npos; at = printed.find(text, at + 1)) ++count;
    return count;
  }

  TestRuntime rt_;
};

class StatusReportProgram : public ::testing::Test, protected StatusReportShop {};

TEST_F(StatusReportProgram, APrintedReportByteForByte) {
  TestJobPart cover = part('*', 26087, "CORNER", "01/08/27", 0, 1);
  cover.first_press = 1;
  cover.operations = {1};
  cover.hours[1] = slot_hours(4, 1, 0, 0);
  cover.hours[12] = slot_hours(-2, 0, 2, 0);
  cover.hours[14] = slot_hours(1, 0, 0, 0);
  TestJobPart menu = part('B', 26098, "MAPLE", "12/21/26", 2, 3);
  menu.first_press = 2;
  menu.second_press = 2;
  menu.operations = {3, 2};
  menu.hours[2] = slot_hours(-1, 0, 1, 0);
  menu.hours[12] = slot_hours(-1, 0, 1, 0);
  menu.hours[13] = slot_hours(0.5f, 0, 0, 0);
  menu.hours[14] = slot_hours(-1, 0.5f, 1, 0);
  menu.hours[15] = slot_hours(0.5f, 0, 0, 0);
  write_jobs({menu, part('H', 26050, "ACORN", "12/01/26", 0, 1), cover});

  const ProgramOutcome outcome = run("2{ENTER}{ESC}");
  EXPECT_TRUE(outcome.handed_over_to("SCHEDULE"));
  const std::string rule(130, '=');
  const std::string expected =
      "<WA>" + spaces(10) + "<WB>" + kCrLf +                               //
      spaces(39) + "JOB STATUS REPORT" + kCrLf +                           //
      spaces(37) + "HILLTOP PRINTING COMPANY" + kCrLf +                    // 50 - 24 / 2
      spaces(39) + "RUN DATE: 12-31-2026" + kCrLf +                        //
      spaces(34) + "F = Complete, % = In Progress" + kCrLf +               //
      spaces(34) + "ALL JOBS - BY JOB NUMBER" + kCrLf +                    //
      rule + kCrLf +
      // Column heads at positions 1, 3, 7, 9, 11, ... (columns 1-5, 10-15 and 22-24): the heads
      // of the columns whose names are missing from their tables (cameras 3-6, presses 5-10,
      // operations 4-24) stay blank. Columns 23 and 24 show operations 3 and 2.
      "T L   P V H             S P   S 2 4   D                 C S   F" + kCrLf +
      "Y A   A E O             T L   M - -   I                 U A   O" + kCrLf +
      "P Y   S R R             R A   A C C   G                 T D   L" + kCrLf +
      "E O   T T I             I T   L O O   I                 T D   D" + kCrLf +
      rule + kCrLf +
      "JOB:  26087   DUE DATE: 01/08/27    PART OF 26087                JOB CLASS: 1      "
      "CORNERSTONE CHURCH  /CORNER      SALESMAN:  1 " + kCrLf +
      // Marks under every named column, blank ones too; none under the missing names.
      "%                             F                         %      " + kCrLf +
      std::string(130, '-') + kCrLf +
      "JOB:  26098   DUE DATE: 12/21/26    PART OF 26098                JOB CLASS: 3      "
      "CORNERSTONE CHURCH  /MAPLE       SALESMAN:  3 " + kCrLf +
      "  F                             %                         F   %" + kCrLf +
      std::string(130, '-') + kCrLf + "<FF>";
  EXPECT_EQ(rt_.printed(), expected);
  EXPECT_EQ(work_counter(), 0);
}

// n open parts of one customer, each with one cost centre in progress.
std::vector<TestJobPart> open_parts(int n) {
  std::vector<TestJobPart> parts;
  for (int i = 0; i < n; ++i) {
    TestJobPart p = part('*', 26000 + static_cast<float>(i), "CORNER", "01/08/27", 0, 1);
    p.hours[1] = slot_hours(1, 0, 0, 0);
    parts.push_back(p);
  }
  return parts;
}

// 14 lines after the header and 3 a part: 12 parts fill a page to 50, a 13th brings it to 53,
// after which the page ends and a new header follows (and then the run's own form feed).
TEST_F(StatusReportProgram, PagingByWorkCounterAtTwelveAndThirteenParts) {
  const struct {
    int parts;
    int headers;
    std::string ending;
  } cases[] = {
      {12, 1, std::string(130, '-') + kCrLf + "<FF>"},
      {13, 2, std::string(130, '=') + kCrLf + "<FF>"},
  };
  for (const auto& c : cases) {
    StatusReportShop shop;
    shop.write_jobs(open_parts(c.parts));
    shop.run("4{ENTER}{ESC}", 37);  // a count left by another program: the run starts its own page
    EXPECT_EQ(shop.printed_count("JOB STATUS REPORT"), c.headers) << c.parts;
    EXPECT_EQ(shop.printed_count("<FF>"), c.headers) << c.parts;
    EXPECT_EQ(shop.printed_count("JOB: "), c.parts) << c.parts;
    const std::string printed = shop.rt_.printed();
    EXPECT_EQ(printed.substr(printed.size() - c.ending.size()), c.ending) << c.parts;
    EXPECT_EQ(shop.work_counter(), 0) << c.parts;
  }
}

std::vector<TestJobPart> selection_parts() {
  return {part('*', 26087, "CORNER", "01/08/27", 0, 1), part('B', 26098, "MAPLE", "12/21/26", 2, 3),
          part('S', 26104, "RIVERSIDE", "12/18/26", 2, 1), part('*', 26111, "CORNER", "12/31/87", 10, 12),
          part('B', 26120, "MAPLE", "        ", 0, 3)};
}

TEST_F(StatusReportProgram, EachSelectionPromptTakesItsValues) {
  const struct {
    const char* keys;
    std::vector<int> jobs;
    const char* heading;
  } cases[] = {
      // By due-date key: 27 (2027) before 87.
      {"6{ENTER}CORNER{ENTER}P", {26087, 26111}, "FOR CUSTOMER CODE #: CORNER   "},
      {"7{ENTER}3{ENTER}", {26120, 26098}, "FOR SALESMAN #:  3 "},
      {"8{ENTER}26098{ENTER}26111{ENTER}", {26098, 26104, 26111}, "FOR JOB #'S  26098  THROUGH  26111 "},
      {"8{ENTER}26111{ENTER}26098{ENTER}", {}, "FOR JOB #'S  26111  THROUGH  26098 "},
      // A beginning date of four digits is asked again.
      {"9{ENTER}1218{ENTER}121826{ENTER}010827{ENTER}", {26104, 26098, 26087},
       "FOR DUE DATES 12/18/26 THROUGH 01/08/27"},
      {"10{ENTER}3{ENTER}", {26104, 26098}, "FOR JOB CLASSIFICATION NUMBER:  3 "},
      {"6{ENTER}NOBODY{ENTER}P", {}, "FOR CUSTOMER CODE #: NOBODY   "},
  };
  for (const auto& c : cases) {
    StatusReportShop shop;
    shop.write_jobs(selection_parts());
    EXPECT_TRUE(shop.run(std::string(c.keys) + "{ESC}").handed_over_to("SCHEDULE")) << c.keys;
    EXPECT_EQ(shop.printed_jobs(), c.jobs) << c.keys;
    EXPECT_EQ(shop.printed_count(std::string(29, ' ') + c.heading + kCrLf), 1) << c.keys;
  }
}

TEST_F(StatusReportProgram, EscapeAtAPromptOrViewingACodeWithoutPartsPrintsNothing) {
  write_jobs(selection_parts());
  const ProgramOutcome outcome =
      run("8{ENTER}26000{ENTER}{ESC}" "9{ENTER}010127{ENTER}{ESC}" "6{ENTER}NOBODY{ENTER}V" "{ESC}");
  EXPECT_TRUE(outcome.handed_over_to("SCHEDULE"));
  EXPECT_EQ(rt_.printed(), "<WA>" + spaces(10) + "<WB>");
  EXPECT_EQ(find_screen(rt_.screens(), "CUSTOMER STATUS REPORT"), -1);
}

TEST_F(StatusReportProgram, TwoRunsInARowEachBeginWithTheirHeader) {
  write_jobs(selection_parts());
  run("2{ENTER}2{ENTER}{ESC}");
  const std::string printed = rt_.printed();
  const std::size_t second = printed.find("<FF>" + kCrLf + spaces(39) + "JOB STATUS REPORT");
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(printed_count("<FF>"), 2);
  // The same order both times: the table is not sorted again for the second.
  EXPECT_EQ(printed.substr(second + 4), printed.substr(printed.find(kCrLf), second + 4 - printed.find(kCrLf)));
}

// A start that makes the next printer write fail, so that the fault strikes in the report.
Place start_then_printer_fault(Session& session) {
  const Place first = start(session);
  runtime().env().set_variable("SHOP_PRINTER_FAULTS", "27:1");
  reset_injected_printer_faults();
  return first;
}

TEST_F(StatusReportProgram, ThePrinterPromptRetriesTheReportOrAbandonsItForTheMenu) {
  const ProgramScreens<Session, Place> faulty{kProgram.program, kProgram.start_step, start_then_printer_fault,
                                              kProgram.screens, kProgram.resume};
  const struct {
    const char* answer;
    bool printed;
  } cases[] = {{"x", true}, {"{ENTER}", true}, {"A", false}, {"a", false}};
  for (const auto& c : cases) {
    StatusReportShop shop;
    shop.write_jobs(selection_parts());
    const ProgramOutcome outcome = shop.run(faulty, std::string("2{ENTER}") + c.answer + "{ESC}", 20);
    EXPECT_TRUE(outcome.handed_over_to("SCHEDULE")) << c.answer;
    const std::vector<DumpedScreen> screens = shop.rt_.screens();
    const int prompt = find_screen(screens, "PRINTER ERROR - CHECK PRINTER OUT");
    ASSERT_NE(prompt, -1) << c.answer;
    EXPECT_EQ(screens[prompt].lines[11], "PRESS <ENTER> TO CONTINUE, <A>BORT -->") << c.answer;
    EXPECT_NE(find_screen(screens, "ENTER NUMBER OF CHOICE", prompt), -1) << c.answer;
    EXPECT_EQ(shop.printed_count("JOB STATUS REPORT"), c.printed ? 1 : 0) << c.answer;
    EXPECT_EQ(shop.printed_count("<FF>"), c.printed ? 1 : 0) << c.answer;
    EXPECT_EQ(shop.printed_jobs().size(), c.printed ? 5u : 0u) << c.answer;
    // An abandoned run keeps the count it had; a finished one ends its page at 0.
    EXPECT_EQ(shop.work_counter(), c.printed ? 0 : 20) << c.answer;
  }
}

TEST_F(StatusReportProgram, TheCustomerScreenShowsEachPartsMarkedCostCentresInPages) {
  TestJobPart busy = part('*', 26087, "CORNER", "01/08/27", 0, 1);
  busy.first_press = 1;
  busy.second_press = 2;
  busy.operations = {1, 2, 3, 4, 5};
  for (int s = 1; s <= 18; ++s) busy.hours[s] = slot_hours(1, 0, 0, 0);
  busy.hours[12] = slot_hours(-1, 0, 1, 0);
  TestJobPart quiet = part('B', 26098, "CORNER", "12/21/26", 0, 1);
  quiet.description = "BAKERY MENU 11X17 FOLDED";
  quiet.hours[3] = slot_hours(-1, 0, 1, 0);
  write_jobs({busy, quiet, part('*', 26104, "MAPLE", "12/01/26", 0, 1)});

  run("6{ENTER}CORNER{ENTER}V" "x" "x" "x" "6{ENTER}CORNER{ENTER}V{ESC}{ESC}");
  const std::vector<DumpedScreen> screens = rt_.screens();
  // By due date: the part due 12/21/26 first.
  const int first = find_screen(screens, "CUSTOMER STATUS REPORT FOR: CORNERSTONE CHURCH");
  ASSERT_NE(first, -1);
  const std::vector<std::string> quiet_screen(screens[first].lines.begin(), screens[first].lines.begin() + 5);
  EXPECT_EQ(quiet_screen, (std::vector<std::string>{
                              "CUSTOMER STATUS REPORT FOR: CORNERSTONE CHURCH",
                              "F=Complete,  %=In Progress",
                              " COST CENTER       JOB:  26098  = BAKERY MENU 11X  DUE DATE: 12/21/26",
                              "PASTEUPS                -------->F",
                              "",
                          }));
  EXPECT_EQ(screens[first].lines[19], spaces(19) + "PRESS ANY KEY TO CONTINUE, <ESC>=Exit" + "▓");
  // 18 marked cost centres: 16 on the first page, rows 4 to 19, then 2.
  const int busy_first = find_screen(screens, "JOB:  26087", first + 1);
  ASSERT_NE(busy_first, -1);
  EXPECT_EQ(screens[busy_first].lines[3], "TYPESETTING             -------->%");
  EXPECT_EQ(screens[busy_first].lines[14], "SMALL OFFSET 11X17      -------->F");
  EXPECT_EQ(screens[busy_first].lines[18].substr(24), "-------->%");
  const int busy_second = find_screen(screens, "JOB:  26087", busy_first + 1);
  ASSERT_NE(busy_second, -1);
  EXPECT_EQ(screens[busy_second].lines[3].substr(24), "-------->%");
  EXPECT_EQ(screens[busy_second].lines[4].substr(24), "-------->%");
  EXPECT_EQ(screens[busy_second].lines[5], "");
  // ESC at the first part ends the view.
  const int again = find_screen(screens, "JOB:  26098", busy_second + 1);
  ASSERT_NE(again, -1);
  EXPECT_EQ(find_screen(screens, "JOB:  26087", again + 1), -1);
  EXPECT_NE(find_screen(screens, "ENTER NUMBER OF CHOICE", again + 1), -1);
  EXPECT_EQ(rt_.printed(), "<WA>" + spaces(10) + "<WB>");
}

TEST_F(StatusReportProgram, AMissingShopTableEndsInTheErrorTrapAndBackToSchedule) {
  write_jobs(selection_parts());
  std::filesystem::remove(rt_.file("PRESS.EST"));
  const ProgramOutcome outcome = run("x");
  EXPECT_TRUE(outcome.handed_over_to("SCHEDULE"));
  const std::vector<DumpedScreen> screens = rt_.screens();
  ASSERT_FALSE(screens.empty());
  EXPECT_EQ(screens.back().lines[11], " ERROR 53  IN LINE 300  OF DESKORA");
}

}  // namespace
}  // namespace shop::deskora
