#pragma once
// The customer screen of the job status report: one customer's open job parts, by due date, one
// part at a time, with a row for each cost centre that has a mark.
#include <string>

#include "common/records/record_file.h"
#include "jobs/deskora/job_table_sort.h"
#include "jobs/deskora/status_report.h"

namespace shop::deskora {

// The rows from row 4 on that hold the marked cost centres; a part with more of them is shown
// in pages of this many, the key prompt below them.
constexpr int kFirstListRow = 4;
constexpr int kListRows = 16;

// Shows, for each table entry (in the table's order) whose customer code is `code` (9
// characters), its part read anew: "CUSTOMER STATUS REPORT FOR: " and the customer's name, the
// legend, the job's line in reversed colours and, for each column with a mark, the column's
// cost-centre name, "-------->" and the mark; then "PRESS ANY KEY TO CONTINUE, <ESC>=Exit". ESC
// ends the view; any other key shows the next page or part. No parts: nothing is shown.
void show_customer_status(RecordFile& job_file, const SortedJobTable& table, const std::string& code,
                          const ReportColumns& columns);

}  // namespace shop::deskora
