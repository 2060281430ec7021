/*
 * Checks how numbers and text become the bytes of a record field and come back. Most tests encode
 * into a small array, then either decode it or compare the bytes themselves; refusals are caught
 * by error_number_of and compared by error number. The three encoders that store a 2-byte integer
 * share one table of cases and one test body. The layout of field views is checked by
 * static_assert, so a wrong offset stops the build.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "tests/support/error_number.h"
#include "common/error/shop_error.h"
#include "common/records/encoding.h"
#include "common/records/field.h"

namespace shop {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using testing::error_number_of;

// Every encoder that ends in a 2-byte integer: what the field holds afterwards, or overflow.
struct Int16Case {
  const char* what;
  // The three encoders have the same signature, so a row can choose its own and the test body
  // needs no branches for them.
  void (*encode)(ByteSpan, double);
  double input;
  std::optional<int> stored;  // nullopt: ShopError err::kOverflow
};

class EncodingInt16Test : public ::testing::TestWithParam<Int16Case> {};

TEST_P(EncodingInt16Test, StoresRoundedValueOrOverflows) {
  const Int16Case& c = GetParam();
  // The filler shows whether the encoder wrote at all: 0xAAAA would decode to -21846, which no row
  // expects.
  std::array<std::uint8_t, 2> field{0xAA, 0xAA};
  if (c.stored) {
    c.encode(field, c.input);
    EXPECT_EQ(decode_int16(field), *c.stored);
  } else {
    EXPECT_EQ(error_number_of([&] { c.encode(field, c.input); }), err::kOverflow);
    EXPECT_EQ(field[0], 0xAA) << "a refused value must leave the field alone";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncodingInt16Test,
    ::testing::Values(
        Int16Case{"half to even down", encode_int16, 2.5, 2},
        Int16Case{"half to even up", encode_int16, 3.5, 4},
        Int16Case{"negative half", encode_int16, -2.5, -2},
        Int16Case{"zero half", encode_int16, 0.5, 0},
        Int16Case{"below half", encode_int16, 2.49, 2},
        Int16Case{"above half", encode_int16, -2.51, -3},
        Int16Case{"top", encode_int16, 32767.4, 32767},
        Int16Case{"bottom", encode_int16, -32768.5, -32768},
        Int16Case{"over top", encode_int16, 32767.5, std::nullopt},
        Int16Case{"under bottom", encode_int16, -32768.6, std::nullopt},
        Int16Case{"far over", encode_int16, 1e12, std::nullopt},
        Int16Case{"nan", encode_int16, kNaN, std::nullopt},
        Int16Case{"infinity", encode_int16, -kInf, std::nullopt},
        Int16Case{"hundredths", encode_hundredths, 12.50, 1250},
        Int16Case{"hundredths 2.25", encode_hundredths, 2.25, 225},
        Int16Case{"hundredths 0.29 not cut", encode_hundredths, 0.29, 29},
        Int16Case{"hundredths half", encode_hundredths, 0.125, 12},
        Int16Case{"hundredths over", encode_hundredths, 327.68, std::nullopt},
        Int16Case{"tenths", encode_tenths, 4.7, 47},
        Int16Case{"tenths half", encode_tenths, 0.25, 2},
        Int16Case{"tenths over", encode_tenths, 3276.8, std::nullopt}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores: "hundredths 2.25" becomes
      // "hundredths_2_25". Descriptions must therefore still differ after this replacement, as
      // GoogleTest requires unique names.
      std::string name = info.param.what;
      for (char& ch : name) {
        // The cast matters because isalnum is undefined for a negative char other than EOF.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(EncodingTest, ScaledValuesDecodeBack) {
  std::array<std::uint8_t, 2> field{};
  encode_hundredths(field, -12.5);
  EXPECT_DOUBLE_EQ(decode_hundredths(field), -12.5);
  encode_tenths(field, 4.7);
  EXPECT_DOUBLE_EQ(decode_tenths(field), 4.7);
}

// The byte layouts other programs read: little-endian, IEEE-754.
TEST(EncodingTest, NumbersAreLittleEndian) {
  // 258 is 0x0102, so the low byte 02 comes first; -2 is 0xFFFE in two's complement.
  std::array<std::uint8_t, 2> i16{};
  encode_int16(i16, 258);
  EXPECT_EQ(i16, (std::array<std::uint8_t, 2>{0x02, 0x01}));
  encode_int16(i16, -2);
  EXPECT_EQ(i16, (std::array<std::uint8_t, 2>{0xFE, 0xFF}));

  std::array<std::uint8_t, 4> i32{};
  encode_long(i32, 0x01020304);
  EXPECT_EQ(i32, (std::array<std::uint8_t, 4>{0x04, 0x03, 0x02, 0x01}));
  encode_long(i32, -1);
  EXPECT_EQ(decode_long(i32), -1);

  std::array<std::uint8_t, 4> single{};
  encode_single(single, 1.0);
  EXPECT_EQ(single, (std::array<std::uint8_t, 4>{0x00, 0x00, 0x80, 0x3F}));
  encode_single(single, -1234.5);
  EXPECT_EQ(decode_single(single), -1234.5f);

  std::array<std::uint8_t, 8> dbl{};
  encode_double(dbl, 1.0);
  EXPECT_EQ(dbl, (std::array<std::uint8_t, 8>{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  // 0.1 has no exact binary form, but a double must come back bit for bit, hence the exact
  // comparison.
  encode_double(dbl, 0.1);
  EXPECT_EQ(decode_double(dbl), 0.1);
}

TEST(EncodingTest, FloatingAndLongOverflow) {
  std::array<std::uint8_t, 4> four{};
  std::array<std::uint8_t, 8> eight{};
  // 1e39 is finite as a double but above the largest single, about 3.4e38.
  EXPECT_EQ(error_number_of([&] { encode_single(four, 1e39); }), err::kOverflow);
  EXPECT_EQ(error_number_of([&] { encode_single(four, kNaN); }), err::kOverflow);
  EXPECT_EQ(error_number_of([&] { encode_double(eight, kInf); }), err::kOverflow);
  // The limits apply after rounding here too: 2147483647.5 goes to 2147483648, one too many, while
  // 2147483646.5 below goes down to the even 2147483646 and is stored.
  EXPECT_EQ(error_number_of([&] { encode_long(four, 2147483647.5); }), err::kOverflow);
  EXPECT_EQ(error_number_of([&] { encode_long(four, -2147483648.6); }), err::kOverflow);
  encode_long(four, 2147483646.5);
  EXPECT_EQ(decode_long(four), 2147483646);
}

// A wrong width has its own error number, apart from overflow, and is refused in both directions,
// even for a value as small as 1.
TEST(EncodingTest, NumericFieldOfWrongWidthIsRefused) {
  std::array<std::uint8_t, 3> three{};
  EXPECT_EQ(error_number_of([&] { encode_int16(three, 1); }), err::kIllegalFunctionCall);
  EXPECT_EQ(error_number_of([&] { (void)decode_single(three); }), err::kIllegalFunctionCall);
}

// Text that is too long is cut at the right without an error, unlike a number. Decoding keeps the
// padding blanks, and bytes above 0x7F pass through unchanged.
TEST(EncodingTest, TextIsPaddedWithBlanksOrCut) {
  struct Case {
    std::string value;
    std::size_t width;
    std::string stored;
  };
  for (const Case& c : std::vector<Case>{{"AB", 5, "AB   "},
                                        {"ABCDEFG", 4, "ABCD"},
                                        {"", 3, "   "},
                                        {"EXACT", 5, "EXACT"},
                                        {"\x9A\x81", 3, "\x9A\x81 "}}) {
    // The field starts as zero bytes, so the blanks expected at the end must come from the
    // encoder.
    std::vector<std::uint8_t> field(c.width, 0);
    encode_text(field, c.value);
    EXPECT_EQ(decode_text(field), c.stored) << c.value;
  }
}

// Views are declared at compile time; these fail the build, not the run, when wrong.
constexpr auto kView = field_view(20, {4, 2, 8});
// Each field begins where the one before it ends: 20, 20 + 4 = 24, 24 + 2 = 26, and the view ends
// at 26 + 8 = 34.
static_assert(kView[0] == Field{20, 4});
static_assert(kView[1] == Field{24, 2});
static_assert(kView[2] == Field{26, 8});
static_assert(view_end(kView) == 34);
// Without a start offset the view begins at 0.
static_assert(field_view({3, 1})[1] == Field{3, 1});
constexpr Field kCode{0, 6};
constexpr Field kName = kCode.next(30);
static_assert(kName == Field{6, 30} && kName.end() == 36);

}  // namespace
}  // namespace shop
