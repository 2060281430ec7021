/*
 * Prints the job status report from an already sorted table. print_status_report walks the entries
 * in the order it finds them, loads each part from the job file, drops those the selection
 * rejects, and prints the rest with freshly computed marks. The page header is a callback in the
 * layout, so the paged report can repeat it on later pages. Header lines are printed uncounted,
 * while part lines add to the count that decides page breaks.
 */
#include "jobs/deskora/status_report.h"

#include "common/block/common_block.h"
#include "common/format/date_text.h"
#include "common/format/free_format.h"
#include "common/frame/screen_title.h"
#include "common/printer/printer.h"

namespace shop::deskora {

namespace {

constexpr int kTitlePosition = 40;
constexpr int kRunDatePosition = 40;
constexpr int kLegendPosition = 35;
constexpr int kHeadingCentre = 50;
constexpr int kDueDatePosition = 15;
constexpr int kHeadLetters = 4;

const std::string kTenBlanks(10, ' ');

void print_line_at(PagedReport& report, int position, const std::string& text, int counted = 0) {
  report.tab(position);
  report.print(text);
  report.end_line(counted);
}

void print_column_heads(PagedReport& report, const ReportColumns& columns) {
  for (int r = 1; r <= kHeadLetters; ++r) {
    for (int c = 1; c <= kReportColumns; ++c) {
      const std::string& name = columns.name_of(c);
      // A name shorter than four letters simply leaves its lower rows blank.
      if (name.size() < static_cast<std::size_t>(r)) continue;
      const char letter = name[r - 1];
      // The cast keeps characters above 127 from turning negative where char is signed and being
      // dropped as control codes.
      if (static_cast<unsigned char>(letter) < ' ') continue;
      report.tab(print_position(c));
      report.print(std::string(1, letter));
    }
    report.end_line();
  }
}

}  // namespace

bool ReportColumns::takes_marks(int column) const {
  const std::string& name = name_of(column);
  // A name of ten blanks equals the constant and fails, as does a shorter run of blanks; a name
  // starting with a letter passes, since letters sort after the blank.
  return !name.empty() && name > kTenBlanks;
}

// The callback holds copies of the selection and columns, but ReportColumns itself holds
// references, so the column order and the names must outlive the layout.
PageLayout status_report_layout(const ReportSelection& selection, const ReportColumns& columns) {
  return {kLastLineOfPage, LineCount::kWorkCounter, kLinesAfterHeader,
          [selection, columns](PagedReport& report) { print_status_header(report, selection, columns); },
          PageEnd::kFormFeed};
}

void print_status_header(PagedReport& report, const ReportSelection& selection, const ReportColumns& columns) {
  const std::string& heading = common_block().firm_heading();
  const std::string double_rule(kReportWidth, '=');
  report.end_line();
  print_line_at(report, kTitlePosition, "JOB STATUS REPORT");
  // 50 minus half the heading's length: the screen title's centring, ten positions further on.
  print_line_at(report, heading_column(heading.size() / 2.0 - (kHeadingCentre - 40)), heading);
  print_line_at(report, kRunDatePosition, "RUN DATE: " + today_mm_dd_yyyy());
  print_line_at(report, kLegendPosition, "F = Complete, % = In Progress");
  print_line_at(report, selection.heading_position(), selection.heading());
  print_line_at(report, 1, double_rule);
  print_column_heads(report, columns);
  print_line_at(report, 1, double_rule);
}

void print_status_line(PagedReport& report, const StatusPart& part, const StatusMarks& marks,
                       const ReportColumns& columns) {
  const JobHeaderRecord& header = part.header;
  report.print("JOB: " + free_format(header.job_number));
  report.tab(kDueDatePosition);
  report.print("DUE DATE: " + header.due_date + "    " + header.job_description + "    JOB CLASS:" +
               free_format(header.job_class + 1) + "     " + header.customer_name + "/" + header.customer_code +
               "   SALESMAN: " + free_format(part.salesman));
  report.end_line(1);
  for (int c = 1; c <= kReportColumns; ++c) {
    if (!columns.takes_marks(c)) continue;
    // Positions rise with c (1, 3, 7, 9, ...), so the line is filled from left to right and each
    // mark falls under its column's head.
    report.tab(print_position(c));
    report.print(std::string(1, marks[c]));
  }
  report.end_line(1);
  print_line_at(report, 1, std::string(kReportWidth, '-'), 1);
}

void print_status_report(RecordFile& job_file, const SortedJobTable& table, const ReportSelection& selection,
                         const ReportColumns& columns) {
  PagedReport report(printer(), status_report_layout(selection, columns));
  // The first header is printed before the loop, so a report that selects no part still gives a
  // headed page.
  report.print_header();
  for (const JobTableEntry& entry : table.entries) {
    const StatusPart part = load_status_part(job_file, entry.header_record);
    // The test needs the loaded header and salesman, so it follows the read; a rejected part
    // prints nothing and adds nothing to the count.
    if (!selection.selects(part)) continue;
    print_status_line(report, part, compute_status_marks(part, columns.order), columns);
    // Checked only after a whole part, so its three lines stay on one page. From 14, twelve parts
    // bring the count to 50, which is not yet above the limit; the thirteenth makes 53 and starts
    // a new page.
    report.break_page_if_full();
  }
  report.end_page();
}

}  // namespace shop::deskora
