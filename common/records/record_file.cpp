/*
 * Opens, reads, writes and closes files of fixed-length records, and output files written as text.
 * open() turns the kind into a rule, gets a descriptor, claims the sharing marks and only then
 * fills in the object. read() and write() move one record between the file and buffer_, and the
 * field accessors work on that buffer alone. Record operations and text output exclude each other,
 * which require_records and require_output enforce. Open objects are listed in one set for the
 * whole process, which the functions that close many files walk.
 */
#include "common/records/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>

#include "common/error/shop_error.h"
#include "common/records/encoding.h"
#include "common/records/file_names.h"
#include "common/records/sharing.h"
#include "common/runtime/env.h"

namespace shop {

namespace {

// Every RecordFile that is open, for close_all_files. Never destroyed, so that files closed
// during exit (the handle table's destructors) still find it.
std::set<RecordFile*>& open_files() {
  static auto* files = new std::set<RecordFile*>;
  return *files;
}

// What each kind asks of the system and of the other opens.
struct KindRule {
  bool wants_write;
  bool falls_back_to_read_only;  // read-write where permitted, else read-only
  SharingModes modes;            // has_write is cleared when the open falls back
};

KindRule rule_for(OpenKind kind) {
  switch (kind) {
    case OpenKind::Update: return {true, false, {true, true, false, true}};
    case OpenKind::SharedRead: return {false, false, {true, false, false, false}};
    case OpenKind::SharedUpdate: return {true, false, {true, true, false, false}};
    case OpenKind::SortFirstPass: return {true, true, {true, true, false, true}};
    case OpenKind::SortExclusive: return {true, true, {true, true, true, true}};
    case OpenKind::Output: return {true, false, {false, true, false, false}};
  }
  // Reached only by a kind not listed above, which is then opened for reading.
  return {false, false, {}};
}

// Only a refusal of access leads open() to a second try with fewer rights; any other error is
// reported at once.
bool access_refused(int e) { return e == EACCES || e == EPERM || e == EROFS; }

[[noreturn]] void fail_errno(const char* operation, const std::string& name, int e) {
  throw ShopError(error_number_from_errno(e),
                  std::string(operation) + " " + name + ": " + std::strerror(e));
}

// The width is compared first so that the unsigned subtraction cannot wrap. In a 128-byte record a
// 4-byte field may start at 124 but not at 125. An output file's buffer is empty, so any field
// with a width is refused there.
void check_field(Field field, std::size_t record_length, const std::string& name) {
  if (field.width > record_length || field.offset > record_length - field.width) {
    throw ShopError(err::kIllegalFunctionCall,
                    "field at " + std::to_string(field.offset) + " width " +
                        std::to_string(field.width) + " lies outside the " +
                        std::to_string(record_length) + "-byte record of " + name);
  }
}

}  // namespace

RecordFile::RecordFile() = default;

RecordFile::~RecordFile() {
  try {
    close();
  } catch (const ShopError&) {
    // Nothing can be reported from a destructor; the descriptor is gone either way.
  }
}

// The object's previous file is closed before anything is checked, so after a failed open the
// object holds no file at all.
void RecordFile::open(std::string_view full_name, std::size_t record_length, OpenKind kind) {
  close();
  const std::string name = resolve_file_name(full_name);
  // Output files have no records, so the length passed for them is ignored.
  if (kind != OpenKind::Output && (record_length == 0 || record_length > kMaxRecordLength)) {
    throw ShopError(err::kIllegalFunctionCall,
                    "open " + name + ": bad record length " + std::to_string(record_length));
  }

  Env& files = env();
  KindRule rule = rule_for(kind);
  bool writable = rule.wants_write;
  int fd = -1;
  // Kinds that want write access create a missing file; the others report it as an error.
  if (rule.wants_write) {
    // Output asks for read access too, where permitted; a file that may only be written still
    // takes its sharing marks (sharing.h).
    fd = files.open_file(name, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd == -1 && rule.falls_back_to_read_only && access_refused(errno)) {
      fd = files.open_file(name, O_RDONLY | O_CLOEXEC, 0);
      writable = false;
      // Both the claim and writable_ must follow the fallback: the claim should not announce
      // writing this descriptor cannot do, and write() relies on writable_ to refuse with its own
      // error.
      rule.modes.has_write = false;
    } else if (fd == -1 && kind == OpenKind::Output && access_refused(errno)) {
      fd = files.open_file(name, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    }
  } else {
    fd = files.open_file(name, O_RDONLY | O_CLOEXEC, 0);
  }
  if (fd == -1) {
    // Saved first, because the calls that build the error may change errno.
    const int e = errno;
    throw ShopError(error_number_for_path(e, name), "open " + name + ": " + std::strerror(e));
  }

  // Until the members are set below, the descriptor belongs to this function alone, so each
  // failure in here has to close it before the error goes on.
  try {
    struct stat st;
    if (files.file_status(fd, st) == -1) fail_errno("open", name, errno);
    if (S_ISDIR(st.st_mode)) fail_errno("open", name, EISDIR);
    if (!claim_sharing(fd, rule.modes, name)) {
      throw ShopError(err::kPermissionDenied,
                      "open " + name + ": held by another program in a mode that excludes this open");
    }
    // Emptied only now, so that a refused open leaves another program's file alone.
    if (kind == OpenKind::Output && S_ISREG(st.st_mode) && files.truncate_file(fd, 0) == -1) {
      fail_errno("open", name, errno);
    }
  } catch (...) {
    files.close_file(fd);
    throw;
  }

  fd_ = fd;
  // Later transfers and the close go through the Env that opened the file, even if env() has come
  // to return another one.
  env_ = &files;
  name_ = name;
  kind_ = kind;
  writable_ = writable;
  buffer_.assign(kind == OpenKind::Output ? 0 : record_length, 0);
  open_files().insert(this);
}

void RecordFile::close() {
  if (fd_ == -1) return;
  const int fd = fd_;
  // Cleared before the system call, so that the object counts as closed even if the call fails and
  // throws. name_ and buffer_ are kept: messages can still name the last file, and the fields of
  // the last record can still be read.
  fd_ = -1;
  open_files().erase(this);
  // On Linux the descriptor is released even when close reports an error (EINTR included), so
  // it is never closed twice; a reported I/O error still means data may be lost.
  if (env_->close_file(fd) == -1 && errno != EINTR) fail_errno("close", name_, errno);
}

// Passing this check also means that buffer_ is not empty, since open() refuses a record length of
// 0 for record kinds. The divisions by buffer_.size() in record_offset and
// record_count_from_length depend on it.
void RecordFile::require_records(const char* operation) const {
  if (fd_ == -1) {
    throw ShopError(err::kBadFileNameOrNumber,
                    std::string(operation) + ": file not open" +
                        (name_.empty() ? "" : " (last " + name_ + ")"));
  }
  if (kind_ == OpenKind::Output) {
    throw ShopError(err::kBadFileMode, std::string(operation) + " " + name_ + ": output file");
  }
}

void RecordFile::require_output(const char* operation) const {
  if (fd_ == -1) throw ShopError(err::kBadFileNameOrNumber, std::string(operation) + ": file not open");
  if (kind_ != OpenKind::Output) {
    throw ShopError(err::kBadFileMode, std::string(operation) + " " + name_ + ": record file");
  }
}

std::uint64_t RecordFile::record_offset(std::int64_t record_number, const char* operation) const {
  // Records stay far below the sharing marks at the top of the offset range.
  constexpr std::uint64_t kOffsetLimit = std::uint64_t{1} << 62;
  // The limit is divided rather than the record number multiplied, so the test itself cannot
  // overflow. With 128-byte records, record 1 lies at offset 0, record 3 at 256, and numbers above
  // 2^55 are refused.
  if (record_number < 1 ||
      static_cast<std::uint64_t>(record_number) > kOffsetLimit / buffer_.size()) {
    throw ShopError(err::kIllegalFunctionCall, std::string(operation) + " " + name_ +
                                                   ": bad record number " +
                                                   std::to_string(record_number));
  }
  return static_cast<std::uint64_t>(record_number - 1) * buffer_.size();
}

void RecordFile::read(std::int64_t record_number) {
  require_records("read");
  const std::uint64_t offset = record_offset(record_number, "read");
  std::size_t got = 0;
  while (got < buffer_.size()) {
    const ssize_t n = env_->read_at(fd_, buffer_.data() + got, buffer_.size() - got,
                                    static_cast<off_t>(offset + got));
    if (n == -1 && errno == EINTR) continue;
    if (n == -1) fail_errno("read", name_, errno);
    if (n == 0) break;  // end of file
    got += static_cast<std::size_t>(n);
  }
  // Past the end, or the ragged tail of the file: not a whole record, so none at all.
  if (got < buffer_.size()) std::fill(buffer_.begin(), buffer_.end(), 0);
}

// The whole buffer goes out, including bytes no setter touched. To change some fields of an
// existing record, read that record first; otherwise the rest of it is overwritten with whatever
// the buffer held before.
void RecordFile::write(std::int64_t record_number) {
  require_records("write");
  if (!writable_) {
    throw ShopError(err::kPathFileAccess, "write " + name_ + ": opened for reading only");
  }
  const std::uint64_t offset = record_offset(record_number, "write");
  std::size_t put = 0;
  while (put < buffer_.size()) {
    const ssize_t n = env_->write_at(fd_, buffer_.data() + put, buffer_.size() - put,
                                     static_cast<off_t>(offset + put));
    if (n == -1 && errno == EINTR) continue;
    if (n == -1) fail_errno("write", name_, errno);
    // Without this a call that keeps writing nothing would loop forever.
    if (n == 0) throw ShopError(err::kDeviceIoError, "write " + name_ + ": nothing written");
    put += static_cast<std::size_t>(n);
  }
}

std::uint64_t RecordFile::length() const {
  if (fd_ == -1) throw ShopError(err::kBadFileNameOrNumber, "length: file not open");
  struct stat st;
  if (env_->file_status(fd_, st) == -1) fail_errno("length", name_, errno);
  return static_cast<std::uint64_t>(st.st_size);
}

std::int64_t RecordFile::record_count_from_length() const {
  require_records("record count");
  // A ragged tail is not counted, in step with read(): 1000 bytes of 128-byte records are 7
  // records, and the last 104 bytes are ignored.
  return static_cast<std::int64_t>(length() / buffer_.size());
}

// Reads the number from the start of the file into bytes of its own, so the record in buffer_ is
// left alone and the value is the file's present one, not a buffered copy.
double RecordFile::header_single() const {
  require_records("header count");
  if (buffer_.size() < kSingleWidth) {
    throw ShopError(err::kIllegalFunctionCall, "header count " + name_ + ": record too short");
  }
  // A first record that is not wholly there counts as 0, as read() would give it.
  if (length() < buffer_.size()) return 0;
  std::uint8_t bytes[kSingleWidth];
  std::size_t got = 0;
  while (got < kSingleWidth) {
    const ssize_t n = env_->read_at(fd_, bytes + got, kSingleWidth - got, static_cast<off_t>(got));
    if (n == -1 && errno == EINTR) continue;
    if (n == -1) fail_errno("read", name_, errno);
    if (n == 0) return 0;  // cut short meanwhile by another program
    got += static_cast<std::size_t>(n);
  }
  return decode_single(bytes);
}

// Not limited by the file's length; held_header_count is the one to use as the bound of a walk.
std::int64_t RecordFile::header_count() const { return to_int32(header_single()); }

std::int64_t RecordFile::held_header_count() const {
  return held_count(header_single(), record_count_from_length());
}

bool RecordFile::header_count_beyond_file() const {
  const double count = round_half_even(header_single());
  // Written as a negated <= because comparisons with NaN are false: a count that is NaN here is
  // reported as beyond the file. With 10 records held, 10.4 rounds to 10 and is not beyond, while
  // 11 is.
  return !(count <= static_cast<double>(record_count_from_length()));
}

// Limits a stored count to 0 through most. With most = 10, a count of 12 gives 10, 2.5 gives 2
// (half goes to even) and -3 gives 0. The upper test comes first so that a huge value or NaN never
// reaches the integer conversion, which is undefined for values out of range.
std::int64_t held_count(double count, std::int64_t most) {
  if (!(count < static_cast<double>(most))) return most;  // NaN too
  const double whole = round_half_even(count);
  if (!(whole > 0)) return 0;
  return std::min(static_cast<std::int64_t>(whole), most);
}

// The span points into buffer_, so the next read() changes what it shows and the next open() may
// invalidate it. Changes made through it reach the file only with write().
std::span<std::uint8_t> RecordFile::bytes(Field field) {
  check_field(field, buffer_.size(), name_);
  return std::span<std::uint8_t>(buffer_).subspan(field.offset, field.width);
}

std::span<const std::uint8_t> RecordFile::bytes(Field field) const {
  check_field(field, buffer_.size(), name_);
  return std::span<const std::uint8_t>(buffer_).subspan(field.offset, field.width);
}

// Each accessor goes through bytes(), so a field outside the record raises an error instead of
// touching other memory. The numeric setters take a double and leave the conversion to the
// encoder.
std::string RecordFile::get_text(Field f) const { return decode_text(bytes(f)); }
void RecordFile::set_text(Field f, std::string_view value) { encode_text(bytes(f), value); }
std::int16_t RecordFile::get_int16(Field f) const { return decode_int16(bytes(f)); }
void RecordFile::set_int16(Field f, double value) { encode_int16(bytes(f), value); }
float RecordFile::get_single(Field f) const { return decode_single(bytes(f)); }
void RecordFile::set_single(Field f, double value) { encode_single(bytes(f), value); }
double RecordFile::get_double(Field f) const { return decode_double(bytes(f)); }
void RecordFile::set_double(Field f, double value) { encode_double(bytes(f), value); }
std::int32_t RecordFile::get_long(Field f) const { return decode_long(bytes(f)); }
void RecordFile::set_long(Field f, double value) { encode_long(bytes(f), value); }

// Nothing is held back here: the text has been handed to the system when this returns. Empty text
// writes nothing, but the file must still be an open output file.
void RecordFile::write_text(std::string_view text) {
  require_output("write");
  std::size_t put = 0;
  while (put < text.size()) {
    const ssize_t n = env_->append(fd_, text.data() + put, text.size() - put);
    if (n == -1 && errno == EINTR) continue;
    if (n == -1) fail_errno("write", name_, errno);
    if (n == 0) throw ShopError(err::kDeviceIoError, "write " + name_ + ": nothing written");
    put += static_cast<std::size_t>(n);
  }
}

void RecordFile::write_line(std::string_view text) {
  // Text and line end are joined first so that they go out in one request, not two.
  std::string line(text);
  line += "\r\n";
  write_text(line);
}

void close_all_files() {
  // A copy, because close() erases the file from the set and would invalidate the iterator of a
  // loop over the set itself.
  const std::set<RecordFile*> files = open_files();
  std::optional<ShopError> first_failure;
  for (RecordFile* file : files) {
    try {
      file->close();
    } catch (const ShopError& e) {
      // One failure does not stop the others from being closed; the first is kept and thrown once
      // all have been tried.
      if (!first_failure) first_failure = e;
    }
  }
  if (first_failure) throw *first_failure;
}

// Must run while env still exists, since close() calls through the pointer the file kept. Failures
// are dropped, so the caller does not learn of them.
void close_files_opened_through(const Env& env) {
  const std::set<RecordFile*> files = open_files();
  for (RecordFile* file : files) {
    if (file->opened_through() != &env) continue;
    try {
      file->close();
    } catch (const ShopError&) {
    }
  }
}

}  // namespace shop
