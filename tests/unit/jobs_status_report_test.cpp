// The layout of the job status report: where its 45 columns print and how their heads are
// printed downwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/printer/printer.h"
#include "common/runtime/test_runtime.h"
#include "jobs/cost_centers/finishing_order.h"
#include "jobs/deskora/status_report.h"

namespace shop::deskora {
namespace {

// Checks the report's column positions by running sum and by fixed values, then prints one page
// header and compares it line by line. The header test splits the captured output at its line
// ends, so a character's index in a line is its print position less one.
TEST(JobStatusReportLayout, ThePrintPositionsOfTheFortyFiveColumns) {
  // Two positions a column, and two more before every third.
  int expected = 1;
  for (int c = 1; c <= kReportColumns; ++c) {
    EXPECT_EQ(print_position(c), expected) << c;
    // The wider gap follows columns 2, 5, 8 and so on: column 2 is at 3, so column 3 is at 3 + 4 =
    // 7.
    expected += 2 + (c % 3 == 2 ? 2 : 0);
  }
  // Column 44 has 43 steps before it, 14 of them wide: 1 + 86 + 28 = 115.
  const int spots[][2] = {{1, 1}, {2, 3}, {3, 7}, {4, 9}, {5, 11}, {6, 15}, {44, 115}, {45, 119}};
  for (const auto& [column, position] : spots) EXPECT_EQ(print_position(column), position) << column;
}

// The lines of what was printed.
std::vector<std::string> printed_lines(const std::string& printed) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Blank lines are kept as empty strings; text after the last CR LF is dropped.
  for (std::size_t end = printed.find("\r\n"); end != std::string::npos; end = printed.find("\r\n", from)) {
    lines.push_back(printed.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

TEST(JobStatusReportLayout, ColumnHeadsOfShortNamesAndOfNamesMissingFromTheirTables) {
  TestRuntime rt;
  common_block().set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
  CostCenterNames names;
  names.set(1, "AB");
  names.set(2, "A");
  names.set(4, std::string(15, '\0'));  // a camera whose record the table lacks
  names.set(6, "ABCDE");
  // The explicit length keeps the text past the NUL, which would otherwise end it at "P".
  names.set(12, std::string("P\0ES", 4));
  const ColumnOrder order = build_column_order(FinishingOrder::identity());
  const ReportColumns columns{order, names};
  const ReportSelection selection{.choice = choice::kAllByCustomer};
  printer().set_width(132);
  PagedReport report(printer(), status_report_layout(selection, columns));
  report.print_header();
  EXPECT_EQ(common_block().work_counter(), 14);

  const std::vector<std::string> lines = printed_lines(rt.printed());
  ASSERT_EQ(lines.size(), 12u);
  const std::string rule(130, '=');
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[5], std::string(34, ' ') + "ALL JOBS - BY CUSTOMER");
  EXPECT_EQ(lines[6], rule);
  // Name 12 heads column 12, at position 31.
  EXPECT_EQ(lines[7], "A A           A               P");
  // The NUL in name 12 prints as a gap, and the line ends at column 6.
  EXPECT_EQ(lines[8], "B             B");
  EXPECT_EQ(lines[9], "              C               E");
  // Heads stop after four rows, so the E of "ABCDE" is not printed.
  EXPECT_EQ(lines[10], "              D               S");
  EXPECT_EQ(lines[11], rule);
}

}  // namespace
}  // namespace shop::deskora
