/*
 * Moves bytes to and from descriptors at explicit offsets, carrying on after short or interrupted
 * transfers and turning failures into ShopError. SequentialWriter gathers small writes in its
 * buffer and flush puts them in the file; both reading functions rest on read_at_most, and
 * copy_rest_of_file feeds what it reads to a writer.
 */
#include "sorting/sequential_io.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/error/shop_error.h"
#include "common/runtime/env.h"

namespace shop::sorting {

namespace {

[[noreturn]] void fail_errno(const char* operation, const std::string& name, int e) {
  throw ShopError(error_number_from_errno(e),
                  std::string(operation) + " " + name + ": " + std::strerror(e));
}

// Reads up to into.size() bytes at offset; fewer only at the end of the file.
std::size_t read_at_most(int fd, const std::string& name, std::uint64_t offset,
                         std::span<std::uint8_t> into) {
  std::size_t got = 0;
  while (got < into.size()) {
    const ssize_t r = env().read_at(fd, into.data() + got, into.size() - got,
                                    static_cast<off_t>(offset + got));
    if (r == -1 && errno == EINTR) continue;
    if (r == -1) fail_errno("read", name, errno);
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  return got;
}

}  // namespace

// At least one byte of buffer is kept, because with none write would loop without taking any
// bytes.
SequentialWriter::SequentialWriter(int fd, std::string name, std::uint64_t offset,
                                   std::size_t buffer_bytes)
    : fd_(fd), name_(std::move(name)), offset_(offset), buffer_(std::max<std::size_t>(1, buffer_bytes)) {}

void SequentialWriter::write(std::span<const std::uint8_t> bytes) {
  written_ += bytes.size();
  while (!bytes.empty()) {
    // Flushes only when more bytes arrive for a full buffer, so the tail stays in memory until
    // flush is called. With a buffer of 4, writing 10 bytes flushes twice and leaves 2.
    if (buffered_ == buffer_.size()) flush();
    const std::size_t n = std::min(bytes.size(), buffer_.size() - buffered_);
    std::memcpy(buffer_.data() + buffered_, bytes.data(), n);
    buffered_ += n;
    bytes = bytes.subspan(n);
  }
}

void SequentialWriter::flush() {
  std::size_t put = 0;
  while (put < buffered_) {
    const ssize_t w = env().write_at(fd_, buffer_.data() + put, buffered_ - put,
                                     static_cast<off_t>(offset_ + put));
    if (w == -1 && errno == EINTR) continue;
    if (w == -1) fail_errno("write", name_, errno);
    if (w == 0) throw ShopError(err::kDeviceIoError, "write " + name_ + ": nothing written");
    put += static_cast<std::size_t>(w);
  }
  // Moved on only once the whole buffer is out; when a write throws, offset and buffer still
  // describe the same stretch.
  offset_ += buffered_;
  buffered_ = 0;
}

void read_exactly(int fd, const std::string& name, std::uint64_t offset,
                  std::span<std::uint8_t> into) {
  // read_at_most has already retried short reads, so a smaller count here means the end of the
  // file.
  if (read_at_most(fd, name, offset, into) != into.size()) {
    throw ShopError(err::kDeviceIoError, "read " + name + ": the file ends early");
  }
}

void copy_rest_of_file(int from_fd, const std::string& from_name, std::uint64_t from,
                       SequentialWriter& to) {
  std::vector<std::uint8_t> block(std::max<std::size_t>(to.buffer_bytes(), 4096));
  for (;;) {
    const std::size_t got = read_at_most(from_fd, from_name, from, block);
    // A start at or past the end copies nothing.
    if (got == 0) return;
    to.write(std::span<const std::uint8_t>(block).first(got));
    from += got;
  }
}

}  // namespace shop::sorting
