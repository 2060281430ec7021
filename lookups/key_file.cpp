#include "lookups/key_file.h"

#include <algorithm>
#include <cmath>

#include "common/error/shop_error.h"
#include "common/records/encoding.h"

namespace shop {

namespace {

// Record numbers beyond this are no record of any file the suite keeps. (The record helpers'
// key_record_number raises an error for them; a list leaves such an entry out instead.)
constexpr double kLargestRecordNumber = 2147483647.0;

}  // namespace

KeyFile::KeyFile(std::string_view full_name, std::size_t record_length, std::size_t key_length)
    : file_(full_name, record_length, OpenKind::SharedRead),
      layout_{"", record_length, key_length} {
  if (key_length + kInt16Width > record_length) {
    throw ShopError(err::kIllegalFunctionCall,
                    "key of " + std::to_string(key_length) + " bytes in records of " +
                        std::to_string(record_length) + ": " + std::string(full_name));
  }
  if (file_.empty()) return;
  file_.file().read(1);
  last_entry_ = held_count(pointer_value(), file_.records());
}

double KeyFile::pointer_value() {
  const RecordFile& file = file_.file();
  if (layout_.pointer_width() == kSingleWidth) return file.get_single(layout_.pointer_field());
  return file.get_int16(layout_.pointer_field());
}

KeyEntry KeyFile::entry(std::int64_t n) {
  RecordFile& file = file_.file();
  file.read(n);
  KeyEntry entry;
  entry.record = record_number_field();
  entry.key = key_record_key(file, layout_);
  return entry;
}

std::int64_t KeyFile::record_number_field() {
  const double value = round_half_even(pointer_value());
  if (!std::isfinite(value) || std::fabs(value) > kLargestRecordNumber) return 0;
  return static_cast<std::int64_t>(value);
}

bool is_data_record(std::int64_t record, const RecordFile& data_file) {
  return record >= 2 && record <= data_file.record_count_from_length();
}

}  // namespace shop
