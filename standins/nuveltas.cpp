// NUVELTAS, the estimate start: a fresh estimate of one part in the work file, code 0, and on to
// the estimate menu program, which begins with the job description.
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/frame/hand_over.h"
#include "common/records/file_names.h"
#include "common/records/file_operations.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "estimating/estimate_work_file.h"
#include "standins/estimate_standin.h"

int main() {
  using namespace shop;
  standins::start_estimate_standin("NUVELTAS");
  standins::show_estimate_standin("NUVELTAS", {"NEW ESTIMATE", "STARTING A FRESH ESTIMATE"});
  try {
    const std::string name = standins::work_file_full_name();
    if (file_exists(name)) delete_file(name);
    RecordFile work;
    work.open(name, kJobFileRecordLength, OpenKind::Update);
    estimating::write_fresh_estimate(work);
    work.close();
  } catch (const ShopError& e) {
    standins::estimate_standin_failed("ERROR " + std::to_string(e.number()) + ": " + e.what());
  }
  hand_over("ORTELAN");
}
