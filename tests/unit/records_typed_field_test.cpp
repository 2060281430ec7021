// Typed fields: what each encoding leaves in a record's bytes, written out byte for byte as the
// other programs that share the files read them, and what a read gives back.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/error_number.h"
#include "common/error/shop_error.h"
#include "common/records/typed_field.h"

namespace shop {
namespace {

using Bytes = std::vector<std::uint8_t>;

// No row expects this value among its stored bytes, so a byte the write skipped shows up as
// plainly as a byte changed outside the field.
constexpr std::uint8_t kFiller = 0xAA;
constexpr std::size_t kAt = 3;        // every field of the tables lies at byte 3
// Leaves room on both sides of the field: the widest one in the tables, eight bytes, takes bytes 3
// to 10, with 0 to 2 before it and 11 to 15 after.
constexpr std::size_t kRecordLength = 16;

using testing::error_number_of;

// Turns a value of whatever type a field reads into text, so that fields of different types fit in
// one table and compare as strings.
template <class V>
std::string shown(const V& value) {
  std::ostringstream out;
  // 17 significant digits keep two different doubles from printing alike; the default of six would
  // hide a small error in a read.
  out << std::setprecision(std::numeric_limits<double>::max_digits10);
  // A character goes out as its number, so a zero byte prints as "0" and not as an invisible
  // character.
  if constexpr (std::is_same_v<V, char>) {
    out << static_cast<int>(value);
  } else if constexpr (std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) {
    out << value;
  } else {
    // What is left is an array of bytes, written as numbers: {1, 0, 0xFF} gives "1 0 255 ".
    for (auto b : value) out << static_cast<int>(b) << ' ';
  }
  return out.str();
}

// One value through one typed field: the bytes the field holds afterwards and the value a read
// of those bytes gives.
struct RoundTrip {
  std::string what;
  std::size_t width;
  // The field's type and the input's type are hidden inside the two functions, which lets text,
  // integer and floating-point fields share one array.
  std::function<void(ByteSpan)> write;
  Bytes stored;
  std::function<std::string(ConstByteSpan)> read;
  std::string read_back;
};

// Input and Value are separate types because what goes in need not be what comes out: 2.5 written
// to an integer field reads back as 2.
template <class F, class Input, class Value>
RoundTrip round_trip(std::string what, F field, Input input, Bytes stored, Value read_back) {
  // The expected value is cast to the field's own type before it is printed. At 17 digits a single
  // 0.1 prints as 0.10000000149011612 and a double 0.1 as 0.10000000000000001, so without the cast
  // equal values could differ as text.
  return {std::move(what),
          field.width,
          [field, input](ByteSpan record) { field.write(record, input); },
          std::move(stored),
          [field](ConstByteSpan record) { return shown(field.read(record)); },
          shown(static_cast<typename F::value_type>(read_back))};
}

// Numbers lie with the low byte first: 258 is 0x0102, stored as 02 01. A biased size is stored
// less 32768, so 8600 becomes -24168, which is 0xA198. Hundredths and tenths are scaled to an
// integer, 12.5 becoming 1250 or 0x04E2.
TEST(TypedField, EveryEncodingStoresItsBytesAndReadsThemBack) {
  // The scaling has to be done in single precision. There the product rounds to 267.5, and half to
  // even gives 268 (0C 01); in double precision it stays just under 267.5 and would give 267.
  const float kHalfHours = 2.675f;  // exactly 267.5 hundredths in single precision
  // Each row gives a name, the field, the value written, the bytes expected and the value read
  // back. Rounding is to nearest with halves to even: 0.125 makes 12.5 hundredths and stores 12.
  // The 0.29 row tells rounding from cutting, since 0.29 * 100 falls just below 29 in double
  // precision and a cut would store 28.
  const RoundTrip cases[] = {
      round_trip("text padded", TextField{kAt, 5}, "AB", {'A', 'B', ' ', ' ', ' '},
                 std::string("AB   ")),
      round_trip("text cut", TextField{kAt, 5}, "ABCDEFG", {'A', 'B', 'C', 'D', 'E'},
                 std::string("ABCDE")),
      round_trip("text empty", TextField{kAt, 3}, "", {' ', ' ', ' '}, std::string("   ")),
      round_trip("character", CharField{kAt}, 'H', {0x48}, 'H'),
      round_trip("character zero byte", CharField{kAt}, '\0', {0x00}, '\0'),
      round_trip("integer", Int16Field{kAt}, 258, {0x02, 0x01}, 258),
      round_trip("integer negative", Int16Field{kAt}, -2, {0xFE, 0xFF}, -2),
      round_trip("integer half to even down", Int16Field{kAt}, 2.5, {0x02, 0x00}, 2),
      round_trip("integer half to even up", Int16Field{kAt}, 3.5, {0x04, 0x00}, 4),
      round_trip("integer top", Int16Field{kAt}, 32767, {0xFF, 0x7F}, 32767),
      round_trip("integer bottom", Int16Field{kAt}, -32768, {0x00, 0x80}, -32768),
      round_trip("single one", SingleField{kAt}, 1.0, {0x00, 0x00, 0x80, 0x3F}, 1.0f),
      round_trip("single negative", SingleField{kAt}, -1234.5, {0x00, 0x50, 0x9A, 0xC4},
                 -1234.5f),
      round_trip("single nearest", SingleField{kAt}, 0.1, {0xCD, 0xCC, 0xCC, 0x3D}, 0.1f),
      round_trip("double one", DoubleField{kAt}, 1.0, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, 1.0),
      round_trip("double tenth", DoubleField{kAt}, 0.1,
                 {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}, 0.1),
      round_trip("long", LongField{kAt}, 0x01020304, {0x04, 0x03, 0x02, 0x01}, 0x01020304),
      round_trip("long negative", LongField{kAt}, -1, {0xFF, 0xFF, 0xFF, 0xFF}, -1),
      round_trip("biased size zero", BiasedSizeField{kAt}, 0, {0x00, 0x80}, 0),
      round_trip("biased size largest", BiasedSizeField{kAt}, 65535, {0xFF, 0x7F}, 65535),
      round_trip("biased size 8.6 inches", BiasedSizeField{kAt}, 8600, {0x98, 0xA1}, 8600),
      round_trip("biased size 17.5 inches", BiasedSizeField{kAt}, 17500, {0x5C, 0xC4}, 17500),
      round_trip("hundredths", HundredthsField{kAt}, 12.5, {0xE2, 0x04}, 12.5),
      round_trip("hundredths not cut", HundredthsField{kAt}, 0.29, {0x1D, 0x00}, 0.29),
      round_trip("hundredths half to even", HundredthsField{kAt}, 0.125, {0x0C, 0x00}, 0.12),
      round_trip("hundredths negative", HundredthsField{kAt}, -12.5, {0x1E, 0xFB}, -12.5),
      round_trip("tenths", TenthsField{kAt}, 4.7, {0x2F, 0x00}, 4.7),
      round_trip("tenths half to even", TenthsField{kAt}, 0.25, {0x02, 0x00}, 0.2),
      round_trip("hours typed half", HoursField{kAt}, kHalfHours, {0x0C, 0x01}, 2.68f),
      round_trip("hours half to even", HoursField{kAt}, 0.375f, {0x26, 0x00}, 0.38f),
      round_trip("hours below half", HoursField{kAt}, 12.345f, {0xD2, 0x04}, 12.34f),
      round_trip("hours top", HoursField{kAt}, 327.67f, {0xFF, 0x7F}, 327.67f),
      round_trip("hours bottom", HoursField{kAt}, -327.68f, {0x00, 0x80}, -327.68f),
      round_trip("digit", DigitField{kAt}, 7, {'7'}, 7),
      round_trip("digit zero", DigitField{kAt}, 0, {'0'}, 0),
      round_trip("digit beyond nine", DigitField{kAt}, 12, {'0'}, 0),
      round_trip("digit negative", DigitField{kAt}, -1, {'0'}, 0),
      round_trip("bytes", BytesField<3>{kAt}, std::array<std::uint8_t, 3>{1, 0, 0xFF},
                 {0x01, 0x00, 0xFF}, std::array<std::uint8_t, 3>{1, 0, 0xFF}),
  };
  for (const RoundTrip& c : cases) {
    // A new record for each row, so bytes left by one field can't satisfy the next.
    Bytes record(kRecordLength, kFiller);
    c.write(record);
    EXPECT_EQ(Bytes(record.begin() + kAt, record.begin() + kAt + c.width), c.stored) << c.what;
    for (std::size_t i = 0; i < record.size(); ++i) {
      // Catches a write that spills over. "ABCDEFG" in a field of five covers bytes 3 to 7, and
      // the two letters cut off would land in 8 and 9.
      if (i < kAt || i >= kAt + c.width) {
        EXPECT_EQ(record[i], kFiller) << c.what << " byte " << i;
      }
    }
    EXPECT_EQ(c.read(record), c.read_back) << c.what;
  }
}

// Bytes that no write of the suite produces, as other programs or a new file leave them.
TEST(TypedField, ReadsWhatOtherProgramsLeave) {
  struct Case {
    std::string what;
    // These bytes are copied straight into the record, without a field's write, so the read is
    // tested on its own.
    Bytes at_field;
    std::function<std::string(ConstByteSpan)> read;
    std::string read_back;
  };
  // Wraps a field of any type as a function from record to text, the same form the round trips
  // use.
  const auto reader = [](auto field) {
    return [field](ConstByteSpan record) { return shown(field.read(record)); };
  };
  // Zero bytes in a biased size mean 0 + 32768, not 0. The stored() rows read the integer without
  // its scale: E2 04 is 1250, not 12.5. The text with a zero byte is built with its length of 3,
  // as a string made from the bare literal would end at that byte.
  const Case cases[] = {
      {"digit of a zero byte", {0x00}, reader(DigitField{kAt}), "0"},
      {"digit of a letter", {'X'}, reader(DigitField{kAt}), "0"},
      {"text keeps zero bytes", {'A', 0x00, ' '}, reader(TextField{kAt, 3}), std::string("A\0 ", 3)},
      {"biased size of zero bytes", {0x00, 0x00}, reader(BiasedSizeField{kAt}), "32768"},
      {"hundredths as stored", {0xE2, 0x04}, reader(HundredthsField{kAt}.stored()), "1250"},
      {"tenths as stored", {0x2F, 0x00}, reader(TenthsField{kAt}.stored()), "47"},
      {"hours as stored", {0x1E, 0xFB}, reader(HoursField{kAt}.stored()), "-1250"},
  };
  for (const Case& c : cases) {
    // The filler behind the field would appear in the text if a read went past the field's width.
    Bytes record(kRecordLength, kFiller);
    std::copy(c.at_field.begin(), c.at_field.end(), record.begin() + kAt);
    EXPECT_EQ(c.read(record), c.read_back) << c.what;
  }
}

TEST(TypedField, AValueThatDoesNotFitIsRefusedAndLeavesTheBytes) {
  // Being constexpr, these can be used in the table's lambdas without a capture.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string what;
    std::function<void(ByteSpan)> write;
  };
  // Several limits are crossed only by the rounding or the scale: 32767.5 goes to the even 32768,
  // one over the top, and 327.68 makes 32768 hundredths. A biased size of -1 would need -32769.
  // NaN and infinity count as overflow too.
  const Case cases[] = {
      {"integer over", [](ByteSpan r) { Int16Field{kAt}.write(r, 32767.5); }},
      {"integer nan", [](ByteSpan r) { Int16Field{kAt}.write(r, kNaN); }},
      {"single over", [](ByteSpan r) { SingleField{kAt}.write(r, 1e39); }},
      {"single nan", [](ByteSpan r) { SingleField{kAt}.write(r, kNaN); }},
      {"double infinity", [](ByteSpan r) { DoubleField{kAt}.write(r, kInf); }},
      {"long over", [](ByteSpan r) { LongField{kAt}.write(r, 2147483647.5); }},
      {"biased size negative", [](ByteSpan r) { BiasedSizeField{kAt}.write(r, -1); }},
      {"biased size over", [](ByteSpan r) { BiasedSizeField{kAt}.write(r, 65536); }},
      {"hundredths over", [](ByteSpan r) { HundredthsField{kAt}.write(r, 327.68); }},
      {"tenths over", [](ByteSpan r) { TenthsField{kAt}.write(r, 3276.8); }},
      {"hours over", [](ByteSpan r) { HoursField{kAt}.write(r, 327.68f); }},
  };
  for (const Case& c : cases) {
    Bytes record(kRecordLength, kFiller);
    EXPECT_EQ(error_number_of([&] { c.write(record); }), err::kOverflow) << c.what;
    // The refusal has to come before the first byte is stored, so a failed write leaves no
    // half-changed field.
    EXPECT_EQ(record, Bytes(kRecordLength, kFiller)) << c.what;
  }
}

// A floating-point field that already holds the value keeps its bytes, so a negative zero or a
// damaged number read from a record goes through a load and a save unchanged.
TEST(TypedField, FloatingFieldsKeepBytesThatHoldTheValueWritten) {
  struct Case {
    std::string what;
    Bytes held;
    std::function<void(ByteSpan)> write_what_is_read;
  };
  // Reads the field and writes the result back to the same record, as a load followed by a save
  // does.
  const auto rewrite = [](auto field) {
    return [field](ByteSpan record) { field.write(record, field.read(record)); };
  };
  // NaN and infinity are refused as new values, so these rows pass only because the bytes held are
  // recognised first. A NaN is unequal even to itself, so a plain comparison of values would miss
  // it. The odd low bytes show whether a NaN was replaced by another one.
  const Case cases[] = {
      {"single negative zero", {0x00, 0x00, 0x00, 0x80}, rewrite(SingleField{kAt})},
      {"single nan", {0x01, 0x00, 0xC0, 0x7F}, rewrite(SingleField{kAt})},
      {"single infinity", {0x00, 0x00, 0x80, 0x7F}, rewrite(SingleField{kAt})},
      {"double nan", {1, 2, 3, 4, 5, 6, 0xF8, 0x7F}, rewrite(DoubleField{kAt})},
  };
  for (const Case& c : cases) {
    Bytes record(kRecordLength, kFiller);
    std::copy(c.held.begin(), c.held.end(), record.begin() + kAt);
    // A copy is needed because the write works on the record in place.
    const Bytes before = record;
    c.write_what_is_read(record);
    EXPECT_EQ(record, before) << c.what;
  }
  // A zero over a negative zero is the value the field holds already.
  Bytes record(kRecordLength, 0);
  // The top byte of the single holds the sign bit; with the other three bytes zero this is -0.0.
  record[kAt + 3] = 0x80;
  // 0.0 equals -0.0, so the bytes stay; storing the new zero would clear the sign byte to 0x00.
  SingleField{kAt}.write(record, 0.0);
  EXPECT_EQ(record[kAt + 3], 0x80);
}

TEST(TypedField, AFieldOutsideItsBytesIsAProgrammingFault) {
  Bytes record(kRecordLength, 0);
  // The four bytes would start at 14 and end at 18, two past the record.
  EXPECT_EQ(error_number_of([&] { (void)SingleField{kRecordLength - 2}.read(record); }),
            err::kIllegalFunctionCall);
  // Offset 16 is just past the last byte, so even a width of 1 does not fit. This covers the
  // write, the line above the read.
  EXPECT_EQ(error_number_of([&] { TextField{kRecordLength, 1}.write(record, "X"); }),
            err::kIllegalFunctionCall);
}

// Fields of an entry placed within their record keep their encoding.
static_assert(field_within(Field{30, 30}, SingleField{8}).offset == 38);
// The width stays that of the single, not the 30 bytes of the entry around it; the offset is the
// sum 30 + 8.
static_assert(field_within(Field{30, 30}, SingleField{8}).width == 4);
// Dropping the scale changes how the bytes are read, not where they lie.
static_assert(HundredthsField{93}.stored().offset == 93);

}  // namespace
}  // namespace shop
