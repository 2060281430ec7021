/*
 * Moves whole records between a file and a memory block of about 64 KiB, through a second
 * descriptor opened by the RecordFile's name. The reader keeps a window of consecutive records and
 * refills it when a request falls outside. The writer collects records and writes them at the
 * position it keeps; the last, partly filled block reaches the file only through an explicit
 * flush. Both carry on after short transfers and retry interrupted calls.
 */
#include "common/records/record_block_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "common/error/shop_error.h"
#include "common/runtime/env.h"

namespace shop {

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

// Whole records only, so no record straddles two blocks: 100-byte records give 655 to a block,
// 65,500 bytes. A record longer than 64 KiB still gets a block of one.
std::size_t records_per_block(std::size_t record_length) {
  return std::max<std::size_t>(1, kBlockBytes / record_length);
}

[[noreturn]] void fail_errno(const char* operation, const std::string& name, int e) {
  throw ShopError(error_number_from_errno(e),
                  std::string(operation) + " " + name + ": " + std::strerror(e));
}

int open_second_descriptor(const RecordFile& file, int flags) {
  if (!file.is_open()) {
    throw ShopError(err::kBadFileNameOrNumber, "block transfer: file not open (" + file.name() + ")");
  }
  const int fd = env().open_file(file.name(), flags | O_CLOEXEC, 0);
  if (fd == -1) fail_errno("open", file.name(), errno);
  return fd;
}

}  // namespace

RecordBlockReader::RecordBlockReader(const RecordFile& file)
    : fd_(open_second_descriptor(file, O_RDONLY)),
      name_(file.name()),
      record_length_(file.record_length()),
      block_(records_per_block(file.record_length()) * file.record_length()),
      zero_record_(file.record_length(), 0) {}

RecordBlockReader::~RecordBlockReader() {
  if (fd_ != -1) env().close_file(fd_);
}

void RecordBlockReader::load_from(std::int64_t n) {
  const off_t offset = static_cast<off_t>(n - 1) * static_cast<off_t>(record_length_);
  std::size_t got = 0;
  while (got < block_.size()) {
    const ssize_t r = env().read_at(fd_, block_.data() + got, block_.size() - got,
                                    offset + static_cast<off_t>(got));
    if (r == -1 && errno == EINTR) continue;
    if (r == -1) fail_errno("read", name_, errno);
    if (r == 0) break;  // end of file
    got += static_cast<std::size_t>(r);
  }
  first_ = n;
  // The division drops a ragged tail: with 100-byte records, 250 bytes read count as 2 records,
  // and record n + 2 is then answered with zeros.
  records_ = static_cast<std::int64_t>(got / record_length_);
}

std::span<const std::uint8_t> RecordBlockReader::record(std::int64_t n) {
  if (n < 1) {
    throw ShopError(err::kIllegalFunctionCall, "read " + name_ + ": bad record number " +
                                                   std::to_string(n));
  }
  // Both members start at 0, so the first call loads whatever n is. A step back below first_ also
  // reloads, from n onward.
  if (n < first_ || n >= first_ + records_) load_from(n);
  if (n >= first_ + records_) return zero_record_;  // not wholly in the file
  const std::size_t at = static_cast<std::size_t>(n - first_) * record_length_;
  return std::span<const std::uint8_t>(block_).subspan(at, record_length_);
}

RecordBlockWriter::RecordBlockWriter(RecordFile& file, std::int64_t first)
    : name_(file.name()),
      record_length_(file.record_length()),
      block_(records_per_block(file.record_length()) * file.record_length()),
      next_(first) {
  // A closed file passes this test and is refused by open_second_descriptor with the not-open
  // error.
  if (file.is_open() && !file.writable()) {
    throw ShopError(err::kPathFileAccess, "write " + file.name() + ": opened for reading only");
  }
  fd_ = open_second_descriptor(file, O_WRONLY);
}

RecordBlockWriter::~RecordBlockWriter() {
  if (fd_ != -1) env().close_file(fd_);
}

void RecordBlockWriter::append(std::span<const std::uint8_t> record) {
  if (record.size() != record_length_) {
    throw ShopError(err::kIllegalFunctionCall, "write " + name_ + ": record of " +
                                                   std::to_string(record.size()) + " bytes");
  }
  // block_ is a whole number of records long, so it fills exactly and is written out only when the
  // next record arrives.
  if (buffered_ + record_length_ > block_.size()) flush();
  std::memcpy(block_.data() + buffered_, record.data(), record_length_);
  buffered_ += record_length_;
}

void RecordBlockWriter::flush() {
  const off_t offset = static_cast<off_t>(next_ - 1) * static_cast<off_t>(record_length_);
  std::size_t put = 0;
  while (put < buffered_) {
    const ssize_t w = env().write_at(fd_, block_.data() + put, buffered_ - put,
                                     offset + static_cast<off_t>(put));
    if (w == -1 && errno == EINTR) continue;
    if (w == -1) fail_errno("write", name_, errno);
    if (w == 0) throw ShopError(err::kDeviceIoError, "write " + name_ + ": nothing written");
    put += static_cast<std::size_t>(w);
  }
  // Advanced only after every byte is out: if a write throws, next_ and buffered_ still describe
  // the same records at the same place. With nothing buffered, neither changes.
  next_ += static_cast<std::int64_t>(buffered_ / record_length_);
  buffered_ = 0;
}

}  // namespace shop
