#pragma once
// job_index: the open job parts of the job file, by job number, built once at start.
#include <cstdint>
#include <vector>

#include "common/records/record_file.h"

namespace shop::actual {

struct JobIndexEntry {
  float job_number = 0;          // the whole-number part of the header's job number
  std::int64_t header_record = 0;
  bool operator==(const JobIndexEntry&) const = default;
};

// build_job_index: walks the groups of the job file from record 2 in steps of 13 up to the
// count in record 1, and no further than the file's last record (a header past the end would
// read as zero bytes, which no status takes), and takes every group whose status is "*", "B" or "S", in file order. The
// index grows as the file needs. The file's buffer is left holding the last header read.
std::vector<JobIndexEntry> build_job_index(RecordFile& job_file);

// shell_sort_keys: sorts the index by job number with the shop's gap sort (gap := whole part of
// gap / 3 + 1, from the number of entries down to 1). Its insertion step is taken for equal
// numbers too, so the parts of one job do not keep their file order; the programs that list
// them rely on the order this sort leaves.
void shell_sort_keys(std::vector<JobIndexEntry>& index);

// find_job_blocks: the header records of every entry whose job number equals job_number, in
// index order.
std::vector<std::int64_t> find_job_blocks(const std::vector<JobIndexEntry>& index, float job_number);

}  // namespace shop::actual
