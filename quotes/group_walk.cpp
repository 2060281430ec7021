#include "quotes/group_walk.h"

#include <cmath>

#include "common/records/job_file_record.h"

namespace shop::quotes {

std::int64_t held_record_count(RecordFile& file) {
  const std::int64_t records = file.record_count_from_length();
  if (records < 1) return 0;
  file.read(1);
  const double count = std::round(file.get(estimate_file_header::kRecordCount));
  if (!std::isfinite(count) || count > static_cast<double>(records)) return records;
  if (count < 0) return 0;
  return static_cast<std::int64_t>(count);
}

GroupWalk::GroupWalk(const RecordFile& file, int group_size, std::int64_t count,
                     std::int64_t from)
    : reader_(file), group_size_(group_size), count_(count), next_first_(from) {}

bool GroupWalk::next() {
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
