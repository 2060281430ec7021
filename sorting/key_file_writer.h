#pragma once
// A pass's key file, written once and whole. The records go to a temporary file beside the key
// file (the pass's run prefix, random letters, ".TMP"), which is renamed over the key file only
// when it is complete; until then the previous key file stays exactly as it was, so a pass
// stopped anywhere (an error, a full disk, the program killed) leaves it whole, and a failed
// pass removes its temporary file before it reports. The result has the bytes the shop's
// in-place rewriting gave: record 1 the count, then the keys, and past the count whatever the
// previous key file held there (key files are never shortened).
#include <cstdint>
#include <string>

#include "common/records/record_file.h"
#include "common/records/file_replacement.h"
#include "sorting/sequential_io.h"

namespace shop::sorting {

class KeyFileWriter {
 public:
  // The key file is dir + name, opened under `kind` when it is replaced; count is its record 1.
  KeyFileWriter(std::string dir, std::string name, std::string_view run_prefix,
                std::size_t record_length, std::int64_t count, OpenKind kind,
                std::size_t buffer_bytes);
  KeyFileWriter(const KeyFileWriter&) = delete;
  KeyFileWriter& operator=(const KeyFileWriter&) = delete;

  // The next key record (record 2, 3, ...); those past the count are dropped.
  void append(const std::uint8_t* record);
  // Key records handed to append so far.
  std::int64_t appended() const { return appended_; }

  // Fills the records up to the count that no key was appended for with zero bytes; opens the
  // key file under its kind (70 when another program holds it so); adds the bytes the key file
  // holds past the count; closes it and renames the temporary file over it (in the letter case
  // found on disk, with its permissions; 70 when another program holds it open then).
  // err::kPathFileAccess (75) when the key file may only be read.
  void commit();

  std::uint64_t bytes_written() const { return writer_.bytes_written(); }

 private:
  std::string full_name_;
  std::size_t record_length_;
  std::int64_t count_;
  OpenKind kind_;
  TemporaryReplacement temporary_;  // removed unless it was renamed over the key file
  SequentialWriter writer_;
  std::int64_t appended_ = 0;
};

}  // namespace shop::sorting
