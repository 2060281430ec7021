#pragma once
// Reading a key file (KeyFileRecord): fixed-length entries of a record number followed by a key,
// in ascending key order from record 2. The record-number field is a single when it is 4 bytes
// wide and a 2-byte integer otherwise (the vendor key files); its width is the record length
// minus the key length. Record 1 holds, in that field, the number of the last record in use.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/customer_files.h"
#include "lookups/leased_file.h"

namespace shop {

// The first entry of every key file.
constexpr std::int64_t kFirstKeyEntry = 2;

struct KeyEntry {
  std::int64_t record = 0;  // the record number, rounded to a whole number
  std::string key;          // exactly key_length bytes, as stored
};

class KeyFile {
 public:
  // Opens the key file for shared reading (err::kFileNotFound when it is missing, never
  // created). err::kIllegalFunctionCall when the key leaves fewer than 2 bytes for the record
  // number.
  KeyFile(std::string_view full_name, std::size_t record_length, std::size_t key_length);

  // The number of the last entry in use: the count of record 1, but never more than the records
  // the file holds (all of them when the count is no number), and 0 for an empty file (whose
  // record 1 is not read). Entries run from kFirstKeyEntry to last_entry().
  std::int64_t last_entry() const { return last_entry_; }

  // Entry n, read from the file. A record number that is no whole number within the range of
  // record numbers (a damaged entry) reads as 0.
  KeyEntry entry(std::int64_t n);

  std::size_t record_length() const { return layout_.record_length; }
  std::size_t key_length() const { return layout_.key_width; }

 private:
  // The record-number field of the buffer as it stands (in record 1, the count), as stored.
  double pointer_value();
  // That field as an entry's record number: 0 when it is no number or no record of any file.
  std::int64_t record_number_field();

  LeasedFile file_;
  KeyFileLayout layout_;
  std::int64_t last_entry_ = 0;
};

// True when a key file's record number may be read from the data file: a data record (from 2,
// record 1 being the header) that lies wholly within the file.
bool is_data_record(std::int64_t record, const RecordFile& data_file);

}  // namespace shop
