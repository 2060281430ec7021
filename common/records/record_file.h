#pragma once
// A file of fixed-length records, opened with one of the shop's kinds of access and sharing,
// through the runtime's Env.
// Records are numbered from 1; record n is bytes (n-1) x length to n x length - 1. The file has
// one record buffer: read(n) fills it, the field setters change only the buffer, write(n) stores
// the whole buffer. Every failure raises a ShopError whose text names the file.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/field.h"
#include "common/records/typed_field.h"

namespace shop {

class Env;

// How a file is opened. Access / what every other open of the file may do meanwhile:
//   Update        read and write / read, not write
//   SharedRead    read only      / read and write
//   SharedUpdate  read and write / read and write
//   SortFirstPass read and write where permitted, else read only / read, not write
//   SortExclusive read and write where permitted, else read only / nothing
//   Output        write, as a stream of text (the file is emptied first) / read and write
// Read-write opens create a missing file with length 0; a read-only open of a missing file
// fails with err::kFileNotFound (53). A file whose directory is missing is err::kPathNotFound
// (76) for every kind. A conflict with another open raises
// err::kPermissionDenied (70).
enum class OpenKind { Update, SharedRead, SharedUpdate, SortFirstPass, SortExclusive, Output };

// The largest record length the files may have.
constexpr std::size_t kMaxRecordLength = 32767;

class RecordFile {
 public:
  RecordFile();
  // Closes the file if open; errors on that close are dropped.
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Opens full_name (its last component found in any letter case) with records of
  // record_length bytes (1..kMaxRecordLength; ignored for Output). A file already open in this
  // object is closed first. The buffer starts as zero bytes.
  void open(std::string_view full_name, std::size_t record_length, OpenKind kind);
  bool is_open() const { return fd_ != -1; }
  // Closes the file and gives up its sharing marks. Closing a closed file does nothing. The
  // object may be opened again afterwards.
  void close();

  // Fills the buffer with record n (n >= 1). A record that is not wholly in the file (past the
  // end, or the ragged tail of a file whose length is no multiple of the record length) reads
  // as zero bytes.
  void read(std::int64_t record_number);
  // Stores the whole buffer as record n (n >= 1). Writing past the end extends the file; any
  // gap before the record reads as zero bytes. err::kPathFileAccess (75) when the file was
  // opened read-only.
  void write(std::int64_t record_number);

  // The file's length in bytes.
  std::uint64_t length() const;
  // length() / record length, the remainder dropped.
  std::int64_t record_count_from_length() const;
  // The count a header record holds: the single in bytes 0-3 of record 1, rounded to a whole
  // number. 0 for a file of length 0 (or one without a whole record 1), without reading it.
  // The buffer is left as it was. err::kOverflow when the header holds no number that fits a
  // 4-byte integer (a damaged header).
  std::int64_t header_count() const;
  // The header's count held to what the file holds, for a walk that must end with the file and
  // must not stop on a damaged header: held_count(the header's single, record_count_from_length()),
  // so a count beyond the file's records, or one that is no number, is its last record.
  std::int64_t held_header_count() const;
  // True when the header's count names more records than the file holds, or is no number.
  bool header_count_beyond_file() const;

  // The record buffer, record_length() bytes. Field views are laid over it with Field.
  std::span<std::uint8_t> buffer() { return buffer_; }
  std::span<const std::uint8_t> buffer() const { return buffer_; }
  // The bytes of a field within the buffer; err::kIllegalFunctionCall (5) when the field does
  // not lie within the record.
  std::span<std::uint8_t> bytes(Field field);
  std::span<const std::uint8_t> bytes(Field field) const;

  // A typed field of the buffer, read and written through its own encoding (typed_field.h).
  template <class Encoding>
  typename TypedField<Encoding>::value_type get(const TypedField<Encoding>& field) const {
    return Encoding::decode(bytes(field));
  }
  template <class Encoding>
  void set(const TypedField<Encoding>& field, typename TypedField<Encoding>::input_type value) {
    Encoding::encode(bytes(field), value);
  }

  // Field access through the encoders of encoding.h, for layouts without typed fields (a key
  // file's record number, whose width its layout chooses).
  std::string get_text(Field field) const;
  void set_text(Field field, std::string_view value);
  std::int16_t get_int16(Field field) const;
  void set_int16(Field field, double value);
  float get_single(Field field) const;
  void set_single(Field field, double value);
  double get_double(Field field) const;
  void set_double(Field field, double value);
  std::int32_t get_long(Field field) const;
  void set_long(Field field, double value);

  // Output files only: appends the text as it is, or the text and the line end CR LF.
  // err::kBadFileMode (54) on a record file.
  void write_text(std::string_view text);
  void write_line(std::string_view text);

  // The name the file was opened under (as found on disk), its record length and its kind.
  const std::string& name() const { return name_; }
  std::size_t record_length() const { return buffer_.size(); }
  OpenKind kind() const { return kind_; }
  // False for a sort open that fell back to read-only access, and for SharedRead.
  bool writable() const { return writable_; }
  // The Env the file was opened through; nullptr while it is closed.
  const Env* opened_through() const { return fd_ == -1 ? nullptr : env_; }

 private:
  // Raise ShopError unless the file is open as a record file (or as an output file).
  void require_records(const char* operation) const;
  void require_output(const char* operation) const;
  // The single in bytes 0-3 of record 1 as stored, 0 for a file without a whole record 1.
  double header_single() const;
  std::uint64_t record_offset(std::int64_t record_number, const char* operation) const;

  int fd_ = -1;
  Env* env_ = nullptr;  // the Env the file was opened through (runtime/env.h)
  std::string name_;
  OpenKind kind_ = OpenKind::Update;
  bool writable_ = false;
  std::vector<std::uint8_t> buffer_;
};

// A count read from a file (a header's, a key file's, a table's), held to 0..most so that a
// damaged one cannot make a walk run past the file or stop the program: a count above most, or
// one that is no number, is most; one below 0 is 0; the others are rounded to whole numbers as
// header_count() rounds them.
std::int64_t held_count(double count, std::int64_t most);

// Closes every RecordFile open in the process (before a hand-over and in the error trap). Each
// stays usable to be opened again. All are closed even when one close fails; the first failure
// is raised afterwards.
void close_all_files();

// Closes every RecordFile opened through this Env (a test runtime's, when the test ends).
// Failures are dropped.
void close_files_opened_through(const Env& env);

}  // namespace shop
