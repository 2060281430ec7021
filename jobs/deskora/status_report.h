#pragma once
// The printed job status report, 130 columns on 132-column paper: a page header of 12 lines
// whose column heads are the first four letters of the 45 cost-centre names printed downwards,
// then for every job part a job line, a line of status marks under the cost-centre columns and a
// rule. Its pages are counted in work_counter: 14 after the header, 3 a part, a new page once the
// count is above 50.
#include <string>

#include "common/records/record_file.h"
#include "common/reports/paged_report.h"
#include "jobs/cost_centers/cost_center_names.h"
#include "jobs/deskora/job_table_sort.h"
#include "jobs/deskora/report_selection.h"
#include "jobs/deskora/status_marks.h"

namespace shop::deskora {

constexpr int kReportWidth = 130;
constexpr int kLastLineOfPage = 50;
constexpr int kLinesAfterHeader = 14;
constexpr int kLinesPerPart = 3;

// The print position of report column c (1-45): 2c - 1 + 2 x (whole part of c / 3), so every
// third column starts a group two positions further on (1, 3, 7, 9, 11, 15, ... 119).
constexpr int print_position(int column) { return 2 * column - 1 + 2 * (column / 3); }

// What the report's columns show: the cost centre of each column and the names.
struct ReportColumns {
  const ColumnOrder& order;
  const CostCenterNames& names;

  const std::string& name_of(int column) const { return names.name(order[column]); }
  // A column takes marks when its name is not empty and compares greater than ten blanks (a
  // name of zero bytes, from a record missing in its table, does not).
  bool takes_marks(int column) const;
};

// The page layout of the report for the selection: its header, the count in work_counter, and
// printer_form_feed (no line end) between pages.
PageLayout status_report_layout(const ReportSelection& selection, const ReportColumns& columns);

// The 12 header lines. The column heads (lines 8-11): line r holds the r-th character of each
// column's name at the column's print position, for names of at least r characters; a
// character below the blank (the zero bytes of a missing table record) is left blank, as the
// paper would not show it.
void print_status_header(PagedReport& report, const ReportSelection& selection, const ReportColumns& columns);

// The job line, the mark line and the rule of one part; 3 lines counted.
void print_status_line(PagedReport& report, const StatusPart& part, const StatusMarks& marks,
                       const ReportColumns& columns);

// print_status_report: the page header, then every part of the table in its order that the
// selection selects (read from the job file anew, with its marks), a new page once a part's
// lines bring the count above 50, and printer_form_feed after the last part. work_counter is 0
// after each form feed. A printout abandoned at the printer prompt leaves the count of the
// abandoned run.
void print_status_report(RecordFile& job_file, const SortedJobTable& table, const ReportSelection& selection,
                         const ReportColumns& columns);

}  // namespace shop::deskora
