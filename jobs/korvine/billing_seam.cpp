#include "jobs/korvine/billing_seam.h"

#include <string>

#include "common/console/console.h"
#include "common/format/number_pattern.h"
#include "jobs/korvine/job_header.h"

namespace shop::korvine {

namespace {

constexpr int kHeadRow = 8;
constexpr int kFirstRow = 9;
constexpr int kLinesPerColumn = 15;  // lines 1-15 on the left, 16-29 on the right
constexpr int kRightColumn = 41;

std::string line_text(int n, const CostingLine& line) {
  const std::string materials =
      n <= costing_line::kLastWithMaterials ? format_using("#######.##", line.actual_materials) : std::string(10, ' ');
  return format_using("##", n) + "  " + materials + "  " + format_using("#######.##", line.line_cost);
}

}  // namespace

void show_posted_lines(const Session& session) {
  show_job_header(session.part);
  Screen& screen = console().screen();
  screen.print_at(7, 1, "POSTED COSTING LINES");
  for (int column : {1, kRightColumn}) screen.print_at(kHeadRow, column, "LINE  ACT.MATLS  HOURS COST");
  for (int n = 1; n <= costing_line::kCount; ++n) {
    const int row = kFirstRow + (n - 1) % kLinesPerColumn;
    const int column = n <= kLinesPerColumn ? 1 : kRightColumn;
    screen.print_at(row, column + 1, line_text(n, session.part.line(n)));
  }
  screen.print_at(24, 1, "BILLING FOLLOWS THE POSTING; PRESS ANY KEY FOR THE JOB PROMPT");
  console().read_key();
}

}  // namespace shop::korvine
