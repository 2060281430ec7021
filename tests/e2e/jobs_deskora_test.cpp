// The job status report DESKORA on the demo shop, driven whole from the "SCHEDULE" menu: one
// customer's parts viewed on the screen and printed, a range of due dates printed, and the way
// back to the menu; and a printer fault at its start.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/demo_shop.h"

namespace shop::testing {
namespace {

// The demo shop's printer control texts.
const std::string kWideStart = "\x1bM" + std::string(12, ' ') + "\x0f";
const std::string kFormFeed = "\x0c";

std::vector<std::string> job_lines(const std::string& printed) {
  std::vector<std::string> jobs;
  const std::regex job_line("JOB:  ([0-9]+) +DUE DATE: (../../..|        )    ([^\r]{25})");
  for (auto it = std::sregex_iterator(printed.begin(), printed.end(), job_line); it != std::sregex_iterator(); ++it) {
    jobs.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
  }
  return jobs;
}

int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(JobStatusReport, OneCustomerViewedAndPrintedAndARangeOfDueDatesFromTheScheduleMenu) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  RunResult r = shop.run("SCHEDULE",
                         "1"                                   // the job status report
                         "6{ENTER}CORNER{ENTER}V" "xxx"        // the church's three parts on the screen
                         "6{ENTER}CORNER{ENTER}P"              // and printed
                         "9{ENTER}121826{ENTER}011527{ENTER}"  // due from 12/18/26 to 01/15/27
                         "{ESC}{ESC}")
                      .run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);

  const int view = find_screen(r, "DESKORA", "CUSTOMER STATUS REPORT FOR: CORNERSTONE CHURCH");
  ASSERT_GE(view, 0) << dump(r);
  const int text_part = find_screen(r, "DESKORA", "= PROGRAM TEXT 24", view);
  ASSERT_GE(text_part, view) << dump(r);
  const std::vector<std::string> rows(r.screens[text_part].lines.begin() + 2, r.screens[text_part].lines.begin() + 14);
  EXPECT_EQ(rows, (std::vector<std::string>{
                      " COST CENTER       JOB:  26087  = PROGRAM TEXT 24  DUE DATE: 01/08/27",
                      "TYPESETTING             -------->%",
                      "PASTEUPS                -------->%",
                      "HORIZONTAL CAM          -------->%",
                      "STRIPPING               -------->%",
                      "PLATES                  -------->%",
                      "SMALL OFFSET 11X17      -------->%",
                      "2-COLOR 19X25           -------->%",
                      "FOLD                    -------->%",
                      "SADDLE STITCH           -------->%",
                      "CUT & TRIM              -------->%",
                      "",
                  }))
      << dump(r);
  EXPECT_EQ(r.screens[text_part].lines[19], std::string(19, ' ') + "PRESS ANY KEY TO CONTINUE, <ESC>=Exit\u2593");
  const int back = find_screen(r, "SCHEDULE", "SCHEDULING MENU", text_part);
  EXPECT_GT(back, text_part) << dump(r);

  // The start's wide print, then two reports, each ended by its form feed.
  ASSERT_EQ(r.printer.substr(0, kWideStart.size()), kWideStart);
  EXPECT_EQ(occurrences(r.printer, kFormFeed), 2);
  EXPECT_EQ(r.printer.substr(r.printer.size() - 1), kFormFeed);
  const std::size_t second = r.printer.find(kFormFeed) + 1;
  const std::string customer_report = r.printer.substr(0, second);
  const std::string date_report = r.printer.substr(second);
  EXPECT_NE(customer_report.find("\r\n" + std::string(29, ' ') + "FOR CUSTOMER CODE #: CORNER   \r\n"),
            std::string::npos);
  EXPECT_EQ(job_lines(customer_report).size(), 3u);
  EXPECT_NE(date_report.find("\r\n" + std::string(29, ' ') + "FOR DUE DATES 12/18/26 THROUGH 01/15/27\r\n"),
            std::string::npos);
  const std::vector<std::string> by_due_date = job_lines(date_report);
  ASSERT_EQ(by_due_date.size(), 7u) << date_report;
  EXPECT_EQ(by_due_date[0], "26104 12/18/26 NCR CLAIM FORMS 2-PART   ");
  EXPECT_EQ(by_due_date[1], "26098 12/21/26 BAKERY MENU 11X17 FOLDED ");
  EXPECT_EQ(by_due_date[2], "26143 12/22/26 BUSINESS CARDS 2-SIDED   ");
  EXPECT_EQ(by_due_date[6], "26140 01/15/27 APPOINTMENT REMINDERS    ");
  // The part completed but kept open shows every cost centre complete; the one with final
  // preparation its press still in progress.
  const std::size_t cards = date_report.find("BUSINESS CARDS");
  const std::string cards_marks = date_report.substr(date_report.find("\r\n", cards) + 2, 70);
  EXPECT_EQ(cards_marks.substr(0, 67), "F                       F F   F                               F   F");
}

TEST(JobStatusReport, APrinterFaultAtTheStartIsRetriedOrLeftForTheMenu) {
  for (const char* answer : {"x", "A"}) {
    DemoShop shop;
    ASSERT_TRUE(shop.made());
    ProgramRun run = shop.run("SCHEDULE", std::string("1") + answer + "2{ENTER}{ESC}{ESC}");
    run.env["SHOP_PRINTER_FAULTS"] = "24:1";
    RunResult r = run.run();
    EXPECT_EQ(r.exit_status, 0) << dump(r);
    const int prompt = find_screen(r, "DESKORA", "PRINTER ERROR - CHECK PRINTER OUT");
    ASSERT_GE(prompt, 0) << dump(r);
    EXPECT_GT(find_screen(r, "DESKORA", "ENTER NUMBER OF CHOICE", prompt), prompt) << dump(r);
    // Retried, the wide print goes out once; abandoned, not at all. The report follows.
    EXPECT_EQ(r.printer.substr(0, kWideStart.size()) == kWideStart, std::string(answer) == "x") << answer;
    EXPECT_EQ(occurrences(r.printer, "JOB STATUS REPORT"), 1) << answer;
    EXPECT_EQ(job_lines(r.printer).size(), 9u) << answer;
  }
}

}  // namespace
}  // namespace shop::testing
