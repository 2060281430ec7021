/*
 * Prepares everything the screens need before the first prompt: the sorted job index and the
 * cost-centre names are held in memory, while the job file stays open for the whole run.
 */
#include "jobs/actual/actual_session.h"

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/printer/printer.h"
#include "common/records/file_handles.h"
#include "common/records/file_names.h"
#include "common/records/job_file_record.h"
#include "jobs/actual/actual_steps.h"
#include "jobs/cost_centers/finishing_order.h"

namespace shop::actual {

namespace {
constexpr int kJobFileHandle = 1;
constexpr int kReportPrinterWidth = 132;
}  // namespace

std::string job_file_name() { return join_path(common_block().data_path(), kJobFileName); }

void start_actual(Session& session) {
  RecordFile& job_file = file_handle(kJobFileHandle);

  // Each step number is set before the work it covers, so an error shows 200 for the index and 300
  // for the tables.
  set_step(step::kJobIndex);
  job_file.open(job_file_name(), kJobFileRecordLength, OpenKind::Update);
  session.job_index = build_job_index(job_file);
  shell_sort_keys(session.job_index);
  job_file.close();

  set_step(step::kShopTables);
  const std::string& tables = common_block().table_path();
  // The actual-hours program reads the finishing order and makes no further use of it.
  (void)read_finishing_order_for_update(tables);
  session.names = load_cost_center_names(tables, OpenKind::Update, true);

  printer().set_width(kReportPrinterWidth);

  job_file.open(job_file_name(), kJobFileRecordLength, OpenKind::Update);
  // The session only borrows the file that belongs to handle 1. The pointer is set last, after the
  // reopening, and stays null until then.
  session.job_file = &job_file;
}

}  // namespace shop::actual
