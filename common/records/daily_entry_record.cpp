#include "common/records/daily_entry_record.h"

#include <algorithm>

#include "common/records/record_file.h"
#include "common/records/record_table_io.h"

namespace shop {

std::int64_t daily_entry_count(const RecordFile& file) {
  const std::int64_t in_file = std::max<std::int64_t>(file.record_count_from_length() - 1, 0);
  return std::min(file.held_header_count(), in_file);
}

std::vector<NumberedDailyEntry> read_daily_entries(RecordFile& file) {
  const std::int64_t count = daily_entry_count(file);
  std::vector<NumberedDailyEntry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (std::int64_t r = kFirstDailyEntryRecord; r < kFirstDailyEntryRecord + count; ++r) {
    NumberedDailyEntry numbered{r, {}};
    load_record(file, r, kDailyEntryTable, numbered.entry);
    entries.push_back(numbered);
  }
  return entries;
}

void write_entry_flag(RecordFile& file, std::int64_t record_number, char flag) {
  file.read(record_number);
  file.set(daily_entry::kEntryFlag, flag);
  file.write(record_number);
}

}  // namespace shop
