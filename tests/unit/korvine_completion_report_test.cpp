// The job completion report: the page header and a part's block line by line, and the page that
// ends with a form feed once its counted lines pass 50, every printed line counted.
#include <gtest/gtest.h>

#include <string>

#include "common/printer/printer.h"
#include "common/runtime/test_runtime.h"
#include "jobs/korvine/completion_report.h"

namespace shop::korvine {
namespace {

namespace line = costing_line;

CostingPart billed_part() {
  CostingPart part;
  part.key = JobPartKey::of(26125, 1);
  part.customer_code = "MAPLE    ";
  part.customer_name = "MAPLE LEAF BAKERY   ";
  part.job_description = "HOLIDAY CATALOG          ";
  part.line(1).estimated_st_hours = -3;  // final: counted by its size
  part.line(1).to_date_st_hours = 2.5f;
  part.line(1).to_date_ot_hours = 4;     // overtime is not counted
  part.line(line::kFirstPress).estimated_st_hours = 5;
  part.line(line::kFirstPress).to_date_st_hours = 4.25f;
  part.line(line::kStepAndRepeat).estimated_st_hours = 0.5f;
  part.line(line::kStepAndRepeat).to_date_st_hours = 0.5f;
  part.line(4).estimated_materials = 18;
  part.line(4).actual_materials = 16.6f;
  part.line(line::kDelivery).estimated_materials = 35;
  part.line(line::kDelivery).actual_materials = 40;
  return part;
}

const std::string kRule(79, '=');
const std::string kHeader = std::string(29, ' ') + "JOB COMPLETION REPORT\r\n" + std::string(29, ' ') +
                            "RUN DATE: 12-31-2026\r\n" + kRule + "\r\n" + "DESCRIPTION" + std::string(23, ' ') +
                            "ESTIMATED" + std::string(21, ' ') + "ACTUAL\r\n" + std::string(24, ' ') +
                            "HOURS/MATLS" + std::string(9, ' ') + "HOURS/MATLS" + std::string(9, ' ') +
                            "FINAL PRICE\r\n" + kRule + "\r\n";
const std::string kBlock =
    "JOB:  261251  CUST.CODE: MAPLE    \r\n"
    "CUSTOMER: MAPLE LEAF BAKERY   \r\n"
    "DESCR: HOLIDAY CATALOG          \r\n" +
    std::string(24, ' ') + "   8.50/     $53.00" + " " + "   7.25/     $56.60" + " " + "   $4151.92\r\n" +
    std::string(79, '-') + "\r\n";

TEST(CompletionReport, APartsBlockFollowsThePageHeader) {
  TestRuntime rt;
  PagedReport report(printer(), completion_report_layout());
  print_completion_block(report, billed_part(), 4151.92);
  EXPECT_EQ(rt.printed(), kHeader + kBlock);
  EXPECT_EQ(report.lines(), 6 + 5);
}

TEST(CompletionReport, ThePageEndsWithAFormFeedOnceItsLinesPassFifty) {
  TestRuntime rt;
  PagedReport report(printer(), completion_report_layout());
  // 6 header lines and 5 a block: the ninth block takes the page to 51.
  for (int part = 1; part <= 10; ++part) print_completion_block(report, billed_part(), 4151.92);
  std::string first_page = kHeader;
  for (int part = 1; part <= 9; ++part) first_page += kBlock;
  EXPECT_EQ(rt.printed(), first_page + "\f\r\n" + kHeader + kBlock);
}

}  // namespace
}  // namespace shop::korvine
