// The paged report writer: pages broken at the program's limit, the count carried in
// work_counter from one report (and one program) to the next, and the page ends.
#include "common/reports/paged_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/printer/printer.h"
#include "common/runtime/test_runtime.h"

namespace shop {
namespace {

std::vector<std::string> pages_of(const std::string& printed) {
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t at; (at = printed.find("<FF>", start)) != std::string::npos; start = at + 4) {
    pages.push_back(printed.substr(start, at - start));
  }
  pages.push_back(printed.substr(start));
  return pages;
}

int lines_in(const std::string& page, const std::string& what) {
  int n = 0;
  for (std::size_t at = 0; (at = page.find(what, at)) != std::string::npos; at += what.size()) ++n;
  return n;
}

class PagedReportTest : public ::testing::Test {
 protected:
  PagedReportTest() { common_block().set_text(slot::kPrinterFormFeed, "<FF>"); }

  // A job status report's pages: 50 lines, 14 counted after the header, the block's form feed.
  static PageLayout status_layout() {
    return {50, LineCount::kWorkCounter, 14,
            [](PagedReport& out) {
              out.print("HEADER");
              out.end_line();
            },
            PageEnd::kFormFeed};
  }

  TestRuntime runtime_;
};

TEST_F(PagedReportTest, OneHundredThirtyLinesPageAtTheLimitWithTheCountCarried) {
  // The program before left 20 lines counted on the page it printed on.
  common_block().set_number(slot::kWorkCounter, 20);
  {
    PagedReport report(printer(), status_layout());
    for (int line = 1; line <= 130; ++line) {
      report.print("LINE " + std::to_string(line));
      report.end_line(1);
      report.break_page_if_full();
    }
  }
  const std::vector<std::string> pages = pages_of(runtime_.printed());
  // The page left at 20 takes 31 more lines (51 counted), then every page 37 (14 + 37 = 51).
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(lines_in(pages[0], "LINE "), 31);
  EXPECT_EQ(lines_in(pages[0], "HEADER"), 0);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(pages[p].rfind("HEADER\r\n", 0), 0u) << p;
    EXPECT_EQ(lines_in(pages[p], "LINE "), 37) << p;
  }
  EXPECT_EQ(lines_in(pages[3], "LINE "), 130 - 31 - 37 - 37);
  EXPECT_NE(pages[3].find("LINE 130\r\n"), std::string::npos);
  // The count goes on in the block for the report (or the program) that comes next.
  EXPECT_EQ(common_block().work_counter(), 14 + 25);
}

TEST_F(PagedReportTest, ABlockStartsAPageWhenNoneIsStartedOrTheLastIsFull) {
  struct Case {
    float counter_before;
    const char* page_end_printed;  // "" when no page ends before the header
    bool header;
  };
  // Only a count of 0 is a page not started: one left below 0 goes on down the page.
  const Case cases[] = {{0, "", true}, {-3, "", false}, {20, "", false}, {50, "", false},
                        {51, "<FF>\r\n", true}};
  for (const Case& c : cases) {
    TestRuntime rt;
    common_block().set_text(slot::kPrinterFormFeed, "<FF>");
    common_block().set_number(slot::kWorkCounter, c.counter_before);
    PageLayout layout = status_layout();
    layout.count_after_header = 7;
    layout.page_end = PageEnd::kFormFeedAndLineEnd;
    PagedReport report(printer(), layout);
    report.start_page_if_due();
    const std::string printed = rt.printed();
    const std::string expected = std::string(c.page_end_printed) + (c.header ? "HEADER\r\n" : "");
    EXPECT_EQ(printed, expected) << c.counter_before;
    EXPECT_EQ(report.lines(), c.header ? 7 : c.counter_before) << c.counter_before;
  }
}

TEST_F(PagedReportTest, AReportOfItsOwnCountKeepsWorkCounterAndEndsPagesWithTheCharacter) {
  common_block().set_number(slot::kWorkCounter, 3);
  PagedReport report(printer(), {50, LineCount::kOwn, 6, nullptr, PageEnd::kFormFeedCharacter});
  EXPECT_FALSE(report.page_started());
  report.start_page_if_due();
  report.count(46);
  report.break_page_if_full();
  report.end_page_if_started();
  EXPECT_EQ(runtime_.printed(), "\f\f");
  EXPECT_EQ(report.lines(), 0);
  EXPECT_EQ(common_block().work_counter(), 3);
}

TEST_F(PagedReportTest, AnAbandonedPrintoutComesBackFalse) {
  printer().set_fault_handler([](const ShopError&) { return PrinterFaultAnswer::kAbort; });
  runtime_.env().set_variable("SHOP_PRINTER_FAULTS", "25:1");
  EXPECT_FALSE(print_unless_abandoned([] { printer().print("LOST"); }));
  EXPECT_TRUE(print_unless_abandoned([] { printer().print("KEPT"); }));
  EXPECT_EQ(runtime_.printed(), "KEPT");
}

}  // namespace
}  // namespace shop
