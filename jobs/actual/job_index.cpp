#include "jobs/actual/job_index.h"

#include <cmath>
#include <span>

#include "common/records/job_file_record.h"
#include "common/sort/shell_sort.h"

namespace shop::actual {

std::vector<JobIndexEntry> build_job_index(RecordFile& job_file) {
  std::vector<JobIndexEntry> index;
  // Headers past the end of the file read as zero bytes, which no status takes, so the walk
  // stops at the file's last record: a damaged count in record 1 can neither make it run for
  // ever nor stop it.
  const std::int64_t last = job_file.held_header_count();
  for (std::int64_t r = kFirstGroupRecord; r <= last; r += kJobGroupSize) {
    job_file.read(r);
    if (!status_included_by(ProgramId::kActual, job_file.get(job_header::kStatus))) continue;
    index.push_back({std::floor(job_file.get(job_header::kJobNumber)), r});
  }
  return index;
}

void shell_sort_keys(std::vector<JobIndexEntry>& index) {
  shell_sort(std::span<JobIndexEntry>(index), [](const JobIndexEntry& a, const JobIndexEntry& b) {
    return a.job_number < b.job_number;
  });
}

std::vector<std::int64_t> find_job_blocks(const std::vector<JobIndexEntry>& index, float job_number) {
  std::vector<std::int64_t> found;
  for (const JobIndexEntry& e : index) {
    if (e.job_number == job_number) found.push_back(e.header_record);
  }
  return found;
}

}  // namespace shop::actual
