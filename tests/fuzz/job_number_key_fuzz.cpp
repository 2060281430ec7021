// The job-part key of a job number typed at a job prompt, and the job number, part index and
// shown value taken back from it.
#include "common/records/job_part_key.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(job_number_key) {
  const shop::JobPartKey key = shop::key_from_typed_job_number(shop::fuzz::text_of(input));
  key.job_number();
  key.part_index();
  key.shown();
}
