#pragma once
// Block transfers of consecutive records, for passes over whole files. The key sorter moves
// hundreds of thousands of short records through its run files and merges; a system call per
// record would keep the shop waiting, so these streams move records in blocks of about 64 KiB.
//
// The RecordFile stays open beside the stream for as long as the stream is used: it holds the
// file's sharing marks (and raised the open's errors, 70 for a file held elsewhere). The stream
// reads and writes through a descriptor of its own on the same file, which takes no marks. The
// bytes that end up in the file are exactly those that record-by-record reads and writes give.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/records/record_file.h"

namespace shop {

// Reads records of an open file by number, reading ahead from the record asked for.
class RecordBlockReader {
 public:
  // The file must be open as a record file; its record length is used.
  explicit RecordBlockReader(const RecordFile& file);
  ~RecordBlockReader();
  RecordBlockReader(const RecordBlockReader&) = delete;
  RecordBlockReader& operator=(const RecordBlockReader&) = delete;

  // Record n (n >= 1) as RecordFile::read gives it: all zero bytes when the record is not wholly
  // in the file. The span stays valid until the next call. Failures raise ShopError.
  std::span<const std::uint8_t> record(std::int64_t n);

 private:
  void load_from(std::int64_t n);

  int fd_ = -1;
  std::string name_;
  std::size_t record_length_;
  std::vector<std::uint8_t> block_;
  std::vector<std::uint8_t> zero_record_;
  std::int64_t first_ = 0;    // record number of block_[0]
  std::int64_t records_ = 0;  // whole records held in block_
};

// Writes records first, first + 1, ... of an open, writable file.
class RecordBlockWriter {
 public:
  // err::kPathFileAccess (75) when the file was opened for reading only.
  RecordBlockWriter(RecordFile& file, std::int64_t first);
  // Records not flushed are dropped: a writer is only destroyed unflushed when a failure is
  // already on its way to the error trap.
  ~RecordBlockWriter();
  RecordBlockWriter(const RecordBlockWriter&) = delete;
  RecordBlockWriter& operator=(const RecordBlockWriter&) = delete;

  // Adds the next record; its size must be the record length.
  void append(std::span<const std::uint8_t> record);
  // Writes out what is buffered. Call it before the file is closed or written by other means.
  void flush();

 private:
  int fd_ = -1;
  std::string name_;
  std::size_t record_length_;
  std::vector<std::uint8_t> block_;
  std::size_t buffered_ = 0;  // bytes in block_
  std::int64_t next_ = 0;     // record number of block_[0]
};

}  // namespace shop
