#pragma once
// A walk over the groups of an open quote or history file: record 1 holds the count (the last
// record in use, taken as RecordFile::held_header_count() holds it), the groups begin at record
// 2, one every group size records. A search reads each group's header record and, for the search
// by words, its record +8, once each and in large sequential reads, however many groups the file
// holds.
#include <cstdint>

#include "common/records/encoding.h"
#include "common/records/job_file_record.h"
#include "common/records/record_block_stream.h"
#include "common/records/record_file.h"
#include "quotes/group_header.h"

namespace shop::quotes {

class GroupWalk {
 public:
  // The groups whose first record, from `from` (a group's first record) on, does not exceed
  // count. The file must stay open while the walk is used.
  GroupWalk(const RecordFile& file, int group_size, std::int64_t count,
            std::int64_t from = kFirstGroupRecord);

  // Moves to the next group (the first one on the first call); false when none is left.
  bool next();

  std::int64_t first_record() const { return first_record_; }
  // The working values of the group's header record.
  GroupHeader header();
  // Record +offset of the group (zero bytes past the end of the file); valid until the next
  // call of header(), record() or next().
  ConstByteSpan record(int offset);

 private:
  RecordBlockReader reader_;
  int group_size_;
  std::int64_t count_;
  std::int64_t next_first_;
  std::int64_t first_record_ = 0;
};

}  // namespace shop::quotes
