#pragma once
// One key sorter at a time over a data file. A sort holds this lock on the file it sorts
// ("CUSTOMER.REC" or "ARJOB.REC") from its first pass to the end of its last, including the
// merges and the moments between passes when the file itself is closed, so that a second
// sorter started on the same shop meanwhile is refused at once with err::kPermissionDenied
// (70), before it writes anything. The lock takes no part in the sharing modes: the other
// programs open the file as the passes allow.
#include "common/records/record_file.h"

namespace shop::sorting {

class SorterLock {
 public:
  // Takes the lock on the file, which is open. A file that this program may not write is not
  // locked: its first pass fails on its header as it would have anyway.
  explicit SorterLock(const RecordFile& data_file);
  ~SorterLock();
  SorterLock(const SorterLock&) = delete;
  SorterLock& operator=(const SorterLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace shop::sorting
