#pragma once
// A record file replaced whole (the estimate start's fresh work file): the new records are
// written to a temporary file beside it, created anew under a name no one can predict
// (temporary_file.h), which is renamed over the file only when it is whole. A program stopped
// anywhere on the way (an error, a full disk, a kill) leaves the file exactly as it was, and a
// program that opens it meanwhile finds the old file or the new one, never one cut short.
//
//   FileReplacement fresh(name, kJobFileRecordLength);
//   write_records(fresh.file());
//   fresh.commit();   // 70, the old file kept, while another program holds it
#include <string>
#include <string_view>

#include "common/records/record_file.h"
#include "common/records/temporary_file.h"

namespace shop {

class FileReplacement {
 public:
  // The temporary file beside target (its name's part before the first ".", "-", eight random
  // letters and digits, ".TMP"), open as a record file of record_length bytes to be written.
  // Those a replacement of target killed midway left, and no program holds open, go first.
  FileReplacement(std::string_view target, std::size_t record_length);
  // Removes the temporary file unless it was committed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  RecordFile& file() { return file_; }

  // Closes the new file and renames it over target, with target's permissions when it exists:
  // err::kPermissionDenied (70) when another program holds target open, which then stays as it
  // was (file_operations.h, replace_unheld_file).
  void commit();

 private:
  static TemporaryFile make_temporary(std::string_view target);

  std::string target_;
  TemporaryFile temporary_;
  RecordFile file_;
  bool committed_ = false;
};

}  // namespace shop
