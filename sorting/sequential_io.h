#pragma once
// Plain sequential transfers over a descriptor, in large blocks: the sorter's spill file and the
// key file it writes are written once from the front and read back in long stretches.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace shop::sorting {

// Writes bytes one after another from a starting offset through a buffer of a fixed size.
class SequentialWriter {
 public:
  SequentialWriter(int fd, std::string name, std::uint64_t offset, std::size_t buffer_bytes);
  SequentialWriter(const SequentialWriter&) = delete;
  SequentialWriter& operator=(const SequentialWriter&) = delete;

  void write(std::span<const std::uint8_t> bytes);
  // Writes out what is buffered; call it before the file is used by other means.
  void flush();
  // Bytes written so far, the buffered ones included.
  std::uint64_t bytes_written() const { return written_; }
  std::size_t buffer_bytes() const { return buffer_.size(); }

 private:
  int fd_;
  std::string name_;
  std::uint64_t offset_;  // where the buffer's first byte goes
  std::vector<std::uint8_t> buffer_;
  std::size_t buffered_ = 0;
  std::uint64_t written_ = 0;
};

// Reads exactly into.size() bytes at offset; a file that ends before raises ShopError, as does
// any failed read.
void read_exactly(int fd, const std::string& name, std::uint64_t offset,
                  std::span<std::uint8_t> into);

// Copies the bytes of from_fd from offset `from` to its end onto the writer.
void copy_rest_of_file(int from_fd, const std::string& from_name, std::uint64_t from,
                       SequentialWriter& to);

}  // namespace shop::sorting
