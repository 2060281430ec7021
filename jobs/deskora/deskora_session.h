#pragma once
// What the job status report keeps from its start to its hand-over: the table of open job parts
// (sorted in the order of the last report), the report's columns and names, the job file (open
// as a shared read) and the report chosen at the menu.
#include "common/records/record_file.h"
#include "jobs/cost_centers/cost_center_names.h"
#include "jobs/deskora/job_table_sort.h"
#include "jobs/deskora/report_selection.h"
#include "jobs/deskora/status_marks.h"
#include "jobs/deskora/status_report.h"

namespace shop::deskora {

struct Session {
  SortedJobTable table;
  ColumnOrder column_order{};
  CostCenterNames names;
  RecordFile* job_file = nullptr;
  ReportSelection selection;

  ReportColumns columns() const { return {column_order, names}; }
};

// The program's start after the suite's opening: the job table from "JBFILE.EST" in data_path
// (opened as an update while it is read, then closed); the finishing order, the column order and
// the cost-centre names (tables opened as shared reads: a missing one fails with error 53);
// "LPT1:" set to 132 columns; the job file opened again as a shared read for the rest of the
// run; printer_wide_a, blanks to the next print zone and printer_wide_b sent to the printer.
void start_deskora(Session& session);

// The width of a print zone of the printer line, by which the blanks between printer_wide_a
// and printer_wide_b are counted.
constexpr int kPrintZoneWidth = 14;

// The blanks that move the print position from `column` to the start of the next print zone.
int blanks_to_next_zone(int column);

}  // namespace shop::deskora
