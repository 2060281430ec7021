/*
 * Packs the shared block, and a screen when given one, into a single byte string and stores it,
 * then turns such bytes back into a block and screen. The writer builds the whole image in memory
 * before its first file call. The reader is a cursor that checks length before each read and must
 * take the fields in exactly the order they were written. A signal handler learns of the temporary
 * file through two globals, updated as the writing starts and ends.
 */
#include "common/block/carrier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>

#include "common/error/shop_error.h"
#include "common/records/file_names.h"
#include "common/records/temporary_file.h"
#include "common/runtime/env.h"
#include "common/signals/ending_signals.h"

namespace shop {

namespace {

// Has no terminating zero, so a string made from it must be given the length sizeof kMark.
constexpr char kMark[8] = {'S', 'H', 'O', 'P', 'B', 'L', 'K', '1'};

// Shifts out the low byte first whatever the machine's own byte order: 31 becomes 1f 00 00 00.
void put_u32(std::string& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xff);
}

void put_float(std::string& out, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  put_u32(out, bits);
}

// Holds references, so the data and the path must outlive the reader. A failed length check throws
// before the position moves.
class Reader {
 public:
  Reader(const std::string& data, const std::string& path) : data_(data), path_(path) {}
  std::uint8_t u8() {
    need(1);
    return static_cast<std::uint8_t>(data_[pos_++]);
  }
  std::uint32_t u32() {
    need(4);
    std::uint32_t v = 0;
    // The inner cast comes first because char may be signed: 0xff would otherwise widen to
    // 0xffffffff and spoil the higher bytes.
    for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(data_[pos_++])) << (8 * k);
    return v;
  }
  float f32() {
    std::uint32_t bits = u32();
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
  }
  std::string bytes(std::size_t n) {
    need(n);
    std::string s = data_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  bool at_end() const { return pos_ >= data_.size(); }

 private:
  void need(std::size_t n) {
    if (pos_ + n > data_.size()) {
      throw ShopError(err::kPathFileAccess, "block carrier " + path_ + " is cut short");
    }
  }
  const std::string& data_;
  const std::string& path_;
  std::size_t pos_ = 0;
};

// The carrier's temporary file while it is written, kept where a signal handler can reach it
// without allocating: a signal that ends the program midway removes it.
constexpr std::size_t kLongestPath = 4096;
char g_in_flight[kLongestPath];
volatile std::sig_atomic_t g_has_in_flight = 0;

void remove_in_flight_on_signal() {
  if (g_has_in_flight) ::unlink(g_in_flight);
}

// The temporary file now being written, or "" when there is none.
void mark_in_flight(const std::string& name) {
  // The flag goes down before the copy and up after it, so a signal in between does not act on a
  // half-copied name.
  g_has_in_flight = 0;
  if (name.empty() || name.size() >= kLongestPath) return;
  std::memcpy(g_in_flight, name.c_str(), name.size() + 1);
  g_has_in_flight = 1;
  on_ending_signal(remove_in_flight_on_signal);
}

}  // namespace

void write_carrier(const std::string& path, const CommonBlock& block, const Screen* screen) {
  std::string out(kMark, sizeof kMark);
  put_u32(out, CommonBlock::kCommonSlots);
  for (int i = 0; i < CommonBlock::kCommonSlots; ++i) {
    const BlockSlot& s = block.raw_slot(i);
    out += static_cast<char>(s.is_text ? 1 : 0);
    if (s.is_text) {
      put_u32(out, static_cast<std::uint32_t>(s.text.size()));
      out += s.text;
    } else {
      put_float(out, s.number);
    }
  }
  put_u32(out, static_cast<std::uint32_t>(block.extension().size()));
  out.append(block.extension().begin(), block.extension().end());
  out += static_cast<char>(screen ? 1 : 0);
  if (screen) {
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kCols; ++c) {
        out += static_cast<char>(screen->cell(r, c).ch);
        out += static_cast<char>(screen->cell(r, c).attr);
      }
    }
    out += static_cast<char>(screen->row());
    out += static_cast<char>(screen->col());
    out += static_cast<char>(screen->attribute());
  }

  // A new file of its own beside the carrier, under a name no one can plant anything at
  // beforehand, renamed into place when it is whole.
  Env& files = env();
  const std::string directory = directory_of(path);
  TemporaryFile temp =
      create_temporary_file(directory, path.substr(directory.size()) + ".", ".new", 0600);
  mark_in_flight(temp.name);
  const auto give_up = [&](const std::string& what) {
    // Saved before the clean-up, whose own calls may change errno and hide the real cause.
    const int e = errno;
    files.close_file(temp.fd);
    files.remove_file(temp.name);
    mark_in_flight("");
    throw ShopError(error_number_from_errno(e), what);
  };
  std::size_t done = 0;
  while (done < out.size()) {
    // A call may take only part of the data: if 1000 of 4000 bytes go out, the next one starts at
    // byte 1000. An interrupted call is simply repeated.
    const ssize_t n = files.append(temp.fd, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so one is supplied for give_up to translate.
      if (n == 0) errno = EIO;
      give_up("cannot write block carrier " + temp.name);
    }
    done += static_cast<std::size_t>(n);
  }
  if (files.sync_file(temp.fd) != 0) give_up("cannot write block carrier " + temp.name);
  // A failed close skips the rename, leaving the previous carrier in place. give_up does not serve
  // here because it would close the descriptor a second time.
  if (files.close_file(temp.fd) != 0 || files.rename_file(temp.name, path) != 0) {
    const int e = errno;
    files.remove_file(temp.name);
    mark_in_flight("");
    throw ShopError(error_number_from_errno(e), "cannot store block carrier " + path);
  }
  mark_in_flight("");
}

CarrierContents read_carrier(const std::string& path) {
  const std::optional<std::string> read = read_whole_file(path);
  if (!read) throw ShopError(err::kFileNotFound, "block carrier " + path + " not found");
  return decode_carrier(*read, path);
}

CarrierContents decode_carrier(const std::string& bytes, const std::string& source) {
  Reader reader(bytes, source);
  if (reader.bytes(sizeof kMark) != std::string(kMark, sizeof kMark)) {
    throw ShopError(err::kPathFileAccess, source + " is not a block carrier");
  }
  CarrierContents contents;
  std::uint32_t count = reader.u32();
  for (std::uint32_t i = 0; i < count; ++i) {
    BlockSlot s;
    s.is_text = reader.u8() != 0;
    if (s.is_text) {
      s.text = reader.bytes(reader.u32());
    } else {
      s.number = reader.f32();
    }
    // Slots past the 31st are still read, to keep the position right, but dropped. With a smaller
    // count the remaining slots keep their constructor values.
    if (i < static_cast<std::uint32_t>(CommonBlock::kCommonSlots)) {
      contents.block.set_raw_slot(static_cast<int>(i), std::move(s));
    }
  }
  std::string extension = reader.bytes(reader.u32());
  contents.block.extension().assign(extension.begin(), extension.end());
  // Bytes that end after the extension count as having no screen, as does a flag other than 1.
  if (!reader.at_end() && reader.u8() == 1) {
    Screen screen;
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kCols; ++c) {
        Cell cell;
        cell.ch = reader.u8();
        cell.attr = reader.u8();
        screen.set_cell(r, c, cell);
      }
    }
    // Read in separate statements because the order in which function arguments are evaluated is
    // unspecified, and row must be taken before column.
    int row = reader.u8();
    int col = reader.u8();
    screen.set_attribute(reader.u8());
    screen.locate(row, col);
    contents.screen = screen;
  }
  return contents;
}

}  // namespace shop
