// The job file ("JBFILE.EST", the input) as the job programs read it: the open job parts by
// number, the job-part keys of every group, and every group through the job group's tables, the
// actual-hours program's load and the cost centres of its hours slots. Every group is read the
// same way, so only the first two are read whole and the fuzzer tries more files instead.
#include <algorithm>

#include "common/records/job_group.h"
#include "common/records/job_part_key.h"
#include "jobs/actual/hours_job.h"
#include "jobs/actual/job_index.h"
#include "jobs/hours/part_cost_centers.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(job_group) {
  using namespace shop;
  RecordFile job_file;
  job_file.open(fuzz::write_scratch_file(kJobFileName, input), kJobFileRecordLength,
                OpenKind::SharedRead);
  try {
    actual::build_job_index(job_file);
    job_part_index(job_file, [](char) { return true; });
    const std::int64_t last = std::min({job_file.header_count(), job_file.record_count_from_length(),
                                        kFirstGroupRecord + kJobGroupSize});
    for (std::int64_t header = kFirstGroupRecord; header <= last; header += kJobGroupSize) {
      JobGroup group;
      kJobGroupRecords.load(job_file, header, group);
      actual::load_job_for_hours(job_file, header);
      read_part_cost_centers(job_file, header);
    }
  } catch (const ShopError& e) {
    fuzz::allow_only(e, {err::kOverflow});  // a count in record 1 that is no number
  }
}
