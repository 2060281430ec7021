// VOSKA, the calculation program: prices the estimate in the work file. The stand-in shows that
// the estimate was received, with its parts, and returns to KALUMER.
#include <string>
#include <vector>

#include "common/console/console.h"
#include "common/format/number_pattern.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "estimating/estimate_hand_over.h"
#include "estimating/estimate_part.h"
#include "estimating/selection_code.h"
#include "standins/estimate_standin.h"

namespace shop::standins::voska {

[[noreturn]] void run() {
  std::vector<std::string> lines = {"ESTIMATE RECEIVED FOR CALCULATION", ""};
  RecordFile work;
  work.open(work_file_full_name(), kJobFileRecordLength, OpenKind::SharedRead);
  const estimating::EstimatePart first = estimating::load_part_records(work, 1);
  for (int part = 1; part <= first.number_of_parts; ++part) {
    const estimating::EstimatePart p = estimating::load_part_records(work, part);
    lines.push_back("STOCK " + std::to_string(part) + ": " + p.job_description +
                    format_using("#######", p.final_quantity));
  }
  work.close();
  show_estimate_standin("VOSKA", lines);
  console().screen().print_at(23, 1, "Press Any Key to Return to KALUMER");
  console().read_key();
  estimating::leave_estimate(estimating::kKalumer);
}

}  // namespace shop::standins::voska

int main() {
  shop::standins::run_standin(shop::standins::estimate_standin("VOSKA"),
                              shop::standins::voska::run);
}
