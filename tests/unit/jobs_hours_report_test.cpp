// The hours entry report: its exact lines, its paging by the shared line counter, and the save
// of the hours that comes before it, whatever the printer does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "common/block/common_block.h"
#include "common/clock/clock.h"
#include "common/printer/printer.h"
#include "common/printer/printer_faults.h"
#include "common/runtime/test_runtime.h"
#include "jobs/actual/hours_job.h"
#include "jobs/actual/hours_report.h"
#include "jobs/cost_centers/cost_center_names.h"
#include "tests/unit/jobs_test_files.h"
#include "tests/unit/records_temp_dir.h"

namespace shop {
namespace {

using namespace shop::actual;


const std::string kDoubleRule(79, '=');
const std::string kClosingLine(79, '-');
const std::string kCrLf = "\r\n";

std::string spaces(int n) { return std::string(n, ' '); }

// These are the 7 lines that a new page adds to the line counter. The shop's name is centred by
// its length: 24 characters start in column 40 - 12 = 28, so 27 blanks come before it.
std::string page_header() {
  return spaces(29) + "HOURS ENTRY REPORT" + kCrLf +                    //
         spaces(27) + "HILLTOP PRINTING COMPANY" + kCrLf +              // 40 - 24 / 2
         spaces(29) + "RUN DATE: 12-31-2026" + kCrLf +                  //
         kDoubleRule + kCrLf +                                          //
         spaces(26) + "HRS.ENTERED" + spaces(7) + "ESTIMATE" + spaces(9) + "TO-DATE" + spaces(5) + "FINAL" + kCrLf +
         spaces(26) + "S.T.   O.T." + spaces(7) + "S.T.   O.T." + spaces(5) + "S.T.   O.T." + kCrLf +  //
         kDoubleRule + kCrLf;
}

// The job number in free form, then the description (25), the customer name (20) and code (9)
// as stored, with their trailing blanks.
const std::string kJobLine = " 26087 " "  -  " "PROGRAM TEXT 24 PAGES    " "  -  " "CORNERSTONE CHURCH  " " - " "CORNER   "
                             "\r\n";

// Holds one job part in memory as job_ and the same part in an open job file, so a test can
// compare what was printed with what was saved. The tables and the job file must be written before
// the names and the job are loaded from them.
class HoursReport : public ::testing::Test {
 protected:
  // The test runtime's clock reads 2026-12-31 and its printer writes to its scratch file.
  HoursReport() {
    testing::set_test_block(dir_.prefix());
    testing::write_test_cost_center_tables(dir_.prefix());
    testing::TestJobPart part{'*', 26087, "PROGRAM TEXT 24 PAGES", 2, 1, {2, 0, 1}};
    part.hours[1] = testing::slot_hours(6, 1, 4.5f, 1);
    // The four values are estimated straight and overtime, then to-date straight and overtime. A
    // negative estimate marks the slot as final: -6 is printed as 6.00 with FINAL at the end of
    // the line.
    part.hours[12] = testing::slot_hours(-6, 2, 3, 0);
    part.hours[16] = testing::slot_hours(1, 0, 0, 0);
    part.hours[29] = testing::slot_hours(0.5f, 0, 0, 0);
    testing::write_test_job_file(dir_.file("JBFILE.EST"), {part});
    names_ = load_cost_center_names(dir_.prefix(), OpenKind::Update, true);
    job_file_.open(dir_.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
    job_ = load_job_for_hours(job_file_, 2);
    printer_.set_width(132);
  }
  // Entered hours go into both places: the added hours fill the report's first columns, and the
  // stored to-date hours are what reaches the file. Changing only one would make the two disagree.
  void add(int slot, float straight, float overtime) {
    job_.hours[slot].added_straight += straight;
    job_.hours[slot].stored.to_date_straight += straight;
    job_.hours[slot].added_overtime += overtime;
    job_.hours[slot].stored.to_date_overtime += overtime;
  }
  // The printer is closed before its scratch file is read. It can be used again afterwards, which
  // the paging test does for each of its cases.
  std::string printed() {
    printer_.close();
    return runtime_.printed();
  }
  // The variable has to be set before the reset, because the reset makes the next write read it
  // again.
  void inject_faults(const char* setting) {
    runtime_.env().set_variable("SHOP_PRINTER_FAULTS", setting);
    reset_injected_printer_faults();  // read again at the next write
  }
  float work_counter() const { return common_block().work_counter(); }
  void set_work_counter(float value) { common_block().set_number(slot::kWorkCounter, value); }
  // Reads the hours record, 10 after the part's header at record 2, from the file itself, so it
  // shows what was saved and not what job_ holds in memory.
  SlotHours stored_slot(int slot) {
    job_file_.read(2 + 10);
    return kHoursSlotsTable.load(job_file_.buffer())[slot];
  }

  // Declared first, so it is built before the other members and destroyed after them, the printer
  // included.
  TestRuntime runtime_;
  testing::RecordsTempDir dir_;
  CostCenterNames names_;
  RecordFile job_file_;
  HoursJob job_;
  Printer printer_;
};

// Only slots with added hours are printed: slots 1 and 16 have estimates but no line here.
TEST_F(HoursReport, PrintsHeaderJobLineSlotLinesAndTheClosingLine) {
  add(12, 1.5f, 0.25f);
  add(29, 0, 1.5f);  // hours as overtime only are printed too
  print_hours_report(job_, names_, job_file_, printer_);
  const std::string press_line = "2-COLOR 19X25       " + spaces(4) + "  1.50   0.25" + spaces(4) + "  6.00   2.00" +
                                 spaces(4) + "  4.50   0.25" + spaces(2) + "FINAL" + kCrLf;
  const std::string step_line = "STEP & REPEAT" + spaces(11) + "  0.00   1.50" + spaces(4) + "  0.50   0.00" +
                                spaces(4) + "  0.00   1.50" + kCrLf;
  EXPECT_EQ(printed(), page_header() + kJobLine + press_line + step_line + kClosingLine + kCrLf);
  // 7 header lines, 2 slot lines, and 2 more for the job line and the closing line.
  EXPECT_EQ(work_counter(), 7 + 2 + 2);
  // Printing clears the added hours, so a second report does not show them again. The to-date
  // hours in the file keep them.
  for (const HoursTableSlot& slot : job_.hours) {
    EXPECT_EQ(slot.added_straight, 0);
    EXPECT_EQ(slot.added_overtime, 0);
  }
  EXPECT_EQ(stored_slot(12), testing::slot_hours(-6, 2, 4.5f, 0.25f));
  EXPECT_EQ(stored_slot(29), testing::slot_hours(0.5f, 0, 0, 1.5f));
}

// The counter is tested once, before the part is printed: 0 starts a page with a header, up to 50
// carries on, and more than 50 feeds a new page. From 49, five slot lines and two others run on to
// 56; from 56 the count starts afresh at 7 + 1 + 2 = 10.
TEST_F(HoursReport, PagesByTheCounterTheProgramBeforeLeft) {
  struct Case {
    float counter_before;
    int slot_lines;
    bool form_feed;
    bool header;
    float counter_after;
  };
  const Case cases[] = {
      {0, 3, false, true, 12},   // first report: page header, 7 + 3 + 2
      {20, 1, false, false, 23}, // left at 20 by the program before: no header
      {49, 5, false, false, 56}, // a part's lines are never split
      {50, 1, false, false, 53},
      {56, 1, true, true, 10},   // past 50: form feed, line end and a new page
  };
  for (const Case& c : cases) {
    // Removes the output of the case before, so that the searches below see this case's report
    // alone.
    std::filesystem::remove(runtime_.file("printer.out"));
    set_work_counter(c.counter_before);
    const int slots[] = {1, 12, 16, 29, 2};
    for (int i = 0; i < c.slot_lines; ++i) add(slots[i], 0.25f, 0);
    print_hours_report(job_, names_, job_file_, printer_);
    const std::string out = printed();
    // Finding the text at position 0 means that the output begins with the form feed.
    EXPECT_EQ(out.rfind("<FF>\r\n", 0) == 0, c.form_feed) << c.counter_before;
    EXPECT_EQ(out.find("HOURS ENTRY REPORT") != std::string::npos, c.header) << c.counter_before;
    EXPECT_EQ(work_counter(), c.counter_after) << c.counter_before;
  }
}

TEST_F(HoursReport, ARetriedPrinterFaultPrintsTheReportOnceAndWhole) {
  add(12, 1.5f, 0);
  // The first report is made from a copy because printing clears the added hours, and job_ must
  // still have them for the second.
  HoursJob same = job_;
  print_hours_report(same, names_, job_file_, printer_);
  const std::string expected = printed();
  std::filesystem::remove(runtime_.file("printer.out"));
  // The first report left the counter at 10, which would suppress the page header and make the two
  // outputs differ.
  set_work_counter(0);

  int prompts = 0;
  printer_.set_fault_handler([&prompts](const ShopError&) {
    ++prompts;
    return PrinterFaultAnswer::kRetry;
  });
  inject_faults("27:2");
  print_hours_report(job_, names_, job_file_, printer_);
  EXPECT_EQ(prompts, 2);
  // Equal text shows that the two failed attempts neither lost a line nor printed one twice.
  EXPECT_EQ(printed(), expected);
}

// The hours must reach the file before the first line is printed, so that giving up on the printer
// loses no entry.
TEST_F(HoursReport, AnAbandonedPrintoutKeepsTheHoursEntered) {
  add(12, 1.5f, 0.25f);
  // Only the sign changes, from 1 to -1, and the check at the end reads the mark back from the
  // file.
  job_.hours[16].stored.estimated_straight = -1;  // marked final on the screen
  printer_.set_fault_handler([](const ShopError&) { return PrinterFaultAnswer::kAbort; });
  inject_faults("25:1");
  EXPECT_THROW(print_hours_report(job_, names_, job_file_, printer_), PrinterAbort);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(stored_slot(12), testing::slot_hours(-6, 2, 4.5f, 0.25f));
  EXPECT_TRUE(stored_slot(16).is_final());
}

}  // namespace
}  // namespace shop
