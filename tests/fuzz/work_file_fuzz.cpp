// The estimate work file ("PASSB.EST", the input) as the estimate programs read it: the
// selection code, and each of the three parts for the estimate menu and the bindery program.
#include "common/records/bindery_part.h"
#include "common/records/job_file_record.h"
#include "estimating/bindery/bindery_work_file.h"
#include "estimating/estimate_part.h"
#include "estimating/estimate_work_file.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(work_file) {
  using namespace shop;
  RecordFile work_file;
  work_file.open(fuzz::write_scratch_file(kWorkFileName, input), kJobFileRecordLength,
                 OpenKind::SharedRead);
  estimating::read_selection_code(work_file);
  for (int part = 1; part <= kWorkFilePartCount; ++part) {
    estimating::load_part_records(work_file, part);
    bindery::load_part_header(work_file, part);
    BinderyPart bindery;
    bindery::load_estimate_records(work_file, part, bindery);
  }
}
