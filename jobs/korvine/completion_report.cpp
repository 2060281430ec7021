#include "jobs/korvine/completion_report.h"

#include <cmath>
#include <string>

#include "common/format/date_text.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"

namespace shop::korvine {

namespace {

namespace line = costing_line;

constexpr int kLinesPerPage = 50;
constexpr int kHeaderLines = 6;

std::string hours_and_materials(float hours, float materials) {
  return format_using("####.##", hours) + "/" + format_using("$$######.##", materials);
}

void print_header(PagedReport& out) {
  const std::string double_rule(79, '=');
  out.tab(30);
  out.print("JOB COMPLETION REPORT");
  out.tab(30);
  out.print("RUN DATE: " + today_mm_dd_yyyy());
  out.end_line();
  out.print(double_rule);
  out.end_line();
  out.print("DESCRIPTION");
  out.tab(35);
  out.print("ESTIMATED");
  out.tab(65);
  out.print("ACTUAL");
  out.tab(25);
  out.print("HOURS/MATLS");
  out.tab(45);
  out.print("HOURS/MATLS");
  out.tab(65);
  out.print("FINAL PRICE");
  out.end_line();
  out.print(double_rule);
  out.end_line();
}

}  // namespace

PageLayout completion_report_layout() {
  return {kLinesPerPage, LineCount::kOwn, kHeaderLines, print_header, PageEnd::kFormFeedCharacterAndLineEnd};
}

CompletionFigures completion_figures(const CostingPart& part) {
  CompletionFigures figures;
  for (int slot : hours_record::kStoredSlots) {
    figures.estimated_hours += std::fabs(part.line(slot).estimated_st_hours);
    figures.actual_hours += part.line(slot).to_date_st_hours;
  }
  for (int n = 1; n <= line::kLastWithMaterials; ++n) {
    figures.estimated_materials += part.line(n).estimated_materials;
    figures.actual_materials += part.line(n).actual_materials;
  }
  return figures;
}

void print_completion_block(PagedReport& report, const CostingPart& part, double billed_price) {
  report.start_page_if_due();
  const CompletionFigures figures = completion_figures(part);
  report.print("JOB: " + free_format(static_cast<double>(part.key.value)));
  report.tab(15);
  report.print("CUST.CODE: " + part.customer_code);
  report.end_line(1);
  report.print("CUSTOMER: " + part.customer_name);
  report.end_line(1);
  report.print("DESCR: " + part.job_description);
  report.end_line(1);
  report.tab(25);
  report.print(hours_and_materials(figures.estimated_hours, figures.estimated_materials));
  report.tab(45);
  report.print(hours_and_materials(figures.actual_hours, figures.actual_materials));
  report.tab(65);
  report.print(format_using("$$######.##", billed_price, NumberPrecision::kDouble));
  report.end_line(1);
  report.print(std::string(79, '-'));
  report.end_line(1);
  if (report.page_full()) report.end_page();
}

}  // namespace shop::korvine
