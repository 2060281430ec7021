/*
 * Steps through the file by group size and reads a record only when header() or record() asks for
 * it.
 */
#include "quotes/group_walk.h"

namespace shop::quotes {

GroupWalk::GroupWalk(const RecordFile& file, int group_size, std::int64_t count,
                     std::int64_t from)
    : reader_(file), group_size_(group_size), count_(count), next_first_(from) {}

bool GroupWalk::next() {
  // Only the group's first record is tested: with groups of 10 and a count of 15, the group at 12
  // is still visited, and 22 ends the walk.
  if (next_first_ > count_) return false;
  first_record_ = next_first_;
  next_first_ += group_size_;
  return true;
}

GroupHeader GroupWalk::header() {
  return read_group_header(record(group_record::kHeader), first_record_);
}

ConstByteSpan GroupWalk::record(int offset) {
  return reader_.record(group_record_number(first_record_, offset));
}

}  // namespace shop::quotes
