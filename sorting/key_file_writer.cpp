#include "sorting/key_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/error/shop_error.h"
#include "common/records/file_names.h"
#include "common/records/file_replacement.h"
#include "sorting/run_files.h"
#include "common/runtime/env.h"

namespace shop::sorting {

namespace {

// A second descriptor on the open key file, for reading what lies past the new count.
int open_for_reading(const RecordFile& file) {
  const int fd = env().open_file(file.name(), O_RDONLY | O_CLOEXEC, 0);
  if (fd == -1) {
    const int e = errno;
    throw ShopError(error_number_from_errno(e), "open " + file.name() + ": " + std::strerror(e));
  }
  return fd;
}

}  // namespace

KeyFileWriter::KeyFileWriter(std::string dir, std::string name, std::string_view run_prefix,
                             std::size_t record_length, std::int64_t count, OpenKind kind,
                             std::size_t buffer_bytes)
    : full_name_(join_path(dir, name)),
      record_length_(record_length),
      count_(count),
      kind_(kind),
      temporary_(full_name_, temporary_name_prefix(run_prefix)),
      writer_(temporary_.fd(), temporary_.name(), 0, buffer_bytes) {
  std::vector<std::uint8_t> count_record(record_length_);
  encode_count_record(count_record, count_);
  writer_.write(count_record);
}

void KeyFileWriter::append(const std::uint8_t* record) {
  if (appended_ + 1 < count_) writer_.write(std::span<const std::uint8_t>(record, record_length_));
  ++appended_;
}

void KeyFileWriter::commit() {
  const std::vector<std::uint8_t> zero_record(record_length_, 0);
  for (std::int64_t r = appended_ + 2; r <= count_; ++r) writer_.write(zero_record);
  // A full disk shows here, before a missing key file is made by the open below.
  writer_.flush();

  {
    RecordFile key_file;
    key_file.open(full_name_, record_length_, kind_);
    if (!key_file.writable()) {
      throw ShopError(err::kPathFileAccess, "write " + key_file.name() + ": opened for reading only");
    }
    const int old_fd = open_for_reading(key_file);
    try {
      copy_rest_of_file(old_fd, key_file.name(), static_cast<std::uint64_t>(count_) * record_length_,
                        writer_);
    } catch (...) {
      env().close_file(old_fd);
      throw;
    }
    env().close_file(old_fd);
  }
  writer_.flush();
  // The key file is closed again first: the replacement is refused while any open holds it.
  temporary_.commit();
}

}  // namespace shop::sorting
