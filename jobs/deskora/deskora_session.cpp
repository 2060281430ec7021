/*
 * Fills the Session in three stages: the open job parts, the column order with the names, then the
 * printer and the job file for the later screens. Each set_step precedes its work, so an error
 * shows the stage it stopped in. Both opens of the job file use the same handle, hence the close
 * between them.
 */
#include "jobs/deskora/deskora_session.h"

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/printer/printer.h"
#include "common/records/file_handles.h"
#include "common/records/file_names.h"
#include "common/records/job_file_record.h"
#include "jobs/cost_centers/finishing_order.h"
#include "jobs/deskora/deskora_steps.h"
#include "jobs/deskora/job_table.h"

namespace shop::deskora {

namespace {
constexpr int kJobFileHandle = 1;
constexpr int kReportPrinterWidth = 132;
}  // namespace

// Columns count from 1 and the result runs from 14 down to 1, never 0: column 10 gives 5, which
// leads to column 15, and column 15 itself gives a full 14.
int blanks_to_next_zone(int column) { return kPrintZoneWidth - (column - 1) % kPrintZoneWidth; }

void start_deskora(Session& session) {
  const std::string job_file_name = join_path(common_block().data_path(), kJobFileName);
  RecordFile& job_file = file_handle(kJobFileHandle);

  set_step(step::kJobTable);
  job_file.open(job_file_name, kJobFileRecordLength, OpenKind::Update);
  session.table.entries = load_job_table(job_file);
  job_file.close();

  set_step(step::kShopTables);
  const std::string& tables = common_block().table_path();
  session.column_order = build_column_order(read_finishing_order_shared(tables));
  session.names = load_cost_center_names(tables, OpenKind::SharedRead, false);

  set_step(step::kPrinterSetUp);
  Printer& lpt = printer();
  lpt.set_width(kReportPrinterWidth);
  job_file.open(job_file_name, kJobFileRecordLength, OpenKind::SharedRead);
  session.job_file = &job_file;
  lpt.send_control(common_block().printer_wide_a());
  // The column is asked for after printer_wide_a has gone out, so the blanks count from the
  // position the printer object holds then.
  lpt.print(std::string(static_cast<std::size_t>(blanks_to_next_zone(lpt.column())), ' '));
  lpt.send_control(common_block().printer_wide_b());
}

}  // namespace shop::deskora
