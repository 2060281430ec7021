#pragma once
// A record file opened under the next free file handle for the length of one look-up, and closed
// again however the look-up ends, so a list leaves no file open that it opened.
#include <cstddef>
#include <string_view>

#include "common/records/record_file.h"

namespace shop {

class LeasedFile {
 public:
  // Opens full_name under next_free_handle() (err::kTooManyFiles when none is free). A failed
  // open leaves the handle closed and raises what RecordFile::open raises (53 for a missing file
  // opened for reading).
  LeasedFile(std::string_view full_name, std::size_t record_length, OpenKind kind);
  // Closes the file (errors on close are dropped, as RecordFile's own destructor does).
  ~LeasedFile();
  LeasedFile(const LeasedFile&) = delete;
  LeasedFile& operator=(const LeasedFile&) = delete;

  RecordFile& file() { return *file_; }
  // Records wholly in the file (length over record length).
  std::int64_t records() const { return file_->record_count_from_length(); }
  bool empty() const { return file_->length() == 0; }

 private:
  RecordFile* file_;
};

}  // namespace shop
