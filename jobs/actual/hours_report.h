#pragma once
// The hours entry report: the hours added to a job part since it was selected, one line a
// cost centre, paged by the shared line counter work_counter that the programs carry between
// them.
#include <string>

#include "common/printer/printer.h"
#include "common/records/record_file.h"
#include "common/reports/paged_report.h"
#include "jobs/actual/hours_job.h"
#include "jobs/cost_centers/cost_center_names.h"

namespace shop::actual {

// The report's pages: 50 lines counted in work_counter, 7 after the page header, and
// printer_form_feed with a line end between pages.
constexpr int kLastLineOfPage = 50;
constexpr int kLinesOfPageHeader = 7;
PageLayout hours_report_layout();

// print_hours_report: first saves the part's hours record (save_job_hours), so that a printout
// abandoned at the printer prompt keeps the hours; then prints on `printer`:
//   - when work_counter is 0 or above 50, a page header (after printer_form_feed and a line
//     end when it is above 50, which ends the page before), and work_counter := 7;
//   - the job line;
//   - a line for every slot whose added S.T. plus added O.T. is not 0 (work_counter + 1 each);
//   - a closing line of 79 "-" (work_counter + 2 for it).
// Every slot's added hours are 0 afterwards. A part's lines are never split by a page header.
// work_counter is kept in common_block() as each line goes out.
void print_hours_report(HoursJob& job, const CostCenterNames& names, RecordFile& job_file,
                        Printer& printer);

}  // namespace shop::actual
