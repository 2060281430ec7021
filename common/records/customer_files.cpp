#include "common/records/customer_files.h"

#include <algorithm>

#include "common/records/encoding.h"
#include "common/records/record_file.h"

namespace shop {

void update_data_file_header(RecordFile& file, SingleField field, double value) {
  // The buffer may hold any record read last; writing it as record 1 would put a customer's
  // bytes into the header.
  if (file.record_count_from_length() < 1) return;
  file.read(1);
  file.set(field, value);
  file.write(1);
}

void set_key_count_record(RecordFile& file, const KeyFileLayout& layout, std::int64_t count) {
  std::fill(file.buffer().begin(), file.buffer().end(), ' ');
  if (layout.pointer_width() == kSingleWidth) {
    file.set_single(layout.pointer_field(), static_cast<double>(count));
  } else {
    file.set_int16(layout.pointer_field(), static_cast<double>(count));
  }
}

void set_key_record(RecordFile& file, const KeyFileLayout& layout, std::int64_t record_number,
                    std::string_view key) {
  if (layout.pointer_width() == kSingleWidth) {
    file.set_single(layout.pointer_field(), static_cast<double>(record_number));
  } else {
    file.set_int16(layout.pointer_field(), static_cast<double>(record_number));
  }
  file.set_text(layout.key_field(), key);
}

std::int64_t key_record_number(const RecordFile& file, const KeyFileLayout& layout) {
  if (layout.pointer_width() == kSingleWidth) {
    return to_int32(file.get_single(layout.pointer_field()));
  }
  return file.get_int16(layout.pointer_field());
}

std::string key_record_key(const RecordFile& file, const KeyFileLayout& layout) {
  return file.get_text(layout.key_field());
}

}  // namespace shop
