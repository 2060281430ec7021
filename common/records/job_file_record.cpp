#include "common/records/job_file_record.h"

namespace shop {

std::vector<std::int64_t> group_first_records(std::int64_t record_count, int group_size) {
  std::vector<std::int64_t> firsts;
  if (group_size < 1) return firsts;
  for (std::int64_t r = kFirstGroupRecord; r <= record_count; r += group_size) firsts.push_back(r);
  return firsts;
}

bool status_included_by(ProgramId program, char status) {
  if (is_open_status(status)) return true;
  if (status != job_status::kHoursCompleted) return false;
  // A part whose hours are completed is still reported on and costed.
  return program == ProgramId::kMiranok || program == ProgramId::kKorvine;
}

}  // namespace shop
