#pragma once
// A file replaced whole: the new bytes are written to a temporary file beside it, created anew
// under a name no one can predict (temporary_file.h), which is renamed over the file only when it
// is whole. A program stopped anywhere on the way (an error, a full disk, a kill) leaves the file
// exactly as it was, and a program that opens it meanwhile finds the old file or the new one,
// never one cut short. The file keeps its permission bits, and it is never renamed over while
// another program holds it open: commit() is then refused with err::kPermissionDenied (70) and
// the file stays as it was. Every replacement in the suite goes through TemporaryReplacement.
//
//   FileReplacement fresh(name, kJobFileRecordLength);
//   write_records(fresh.file());
//   fresh.commit();   // 70, the old file kept, while another program holds it
#include <string>
#include <string_view>

#include "common/records/record_file.h"
#include "common/records/temporary_file.h"

namespace shop {

// The temporary file itself, written through its descriptor.
class TemporaryReplacement {
 public:
  // The temporary file beside target: prefix, eight random letters and digits, ".TMP". Marked as
  // open under the sharing rules at once, so that a clearing up of left-over temporaries leaves
  // it alone.
  TemporaryReplacement(std::string_view target, std::string_view prefix);
  // Closes the temporary file and removes it unless it was committed.
  ~TemporaryReplacement();
  TemporaryReplacement(const TemporaryReplacement&) = delete;
  TemporaryReplacement& operator=(const TemporaryReplacement&) = delete;

  int fd() const { return temporary_.fd; }
  const std::string& name() const { return temporary_.name; }

  // Gives the temporary file target's permission bits when target exists, writes it to disk and
  // renames it over target (in the letter case found on disk): 70 while another program holds
  // target open (file_operations.h, replace_unheld_file). The caller closes its own opens of
  // target first.
  void commit();

 private:
  std::string target_;
  TemporaryFile temporary_;
  bool committed_ = false;
};

// A record file replaced whole (the estimate start's fresh work file, the quote look-up's
// rebuilt one): the temporary file is target's name before the first "." and "-" (PASSB-...),
// open as a record file. Those a replacement of target killed midway left, and no program holds
// open, go first.
class FileReplacement {
 public:
  FileReplacement(std::string_view target, std::size_t record_length);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  RecordFile& file() { return file_; }

  // Closes the new file and renames it over target, as TemporaryReplacement::commit.
  void commit();

 private:
  TemporaryReplacement temporary_;
  RecordFile file_;
};

}  // namespace shop
