#pragma once
// How values sit in the bytes of a record. Every program of the suite, and every program outside
// it that shares the record files, uses these layouts: text padded with blanks, 2- and 4-byte
// two's-complement integers and IEEE-754 binary32/binary64 numbers, all little-endian.
//
// Each encoder writes exactly the bytes of the span it gets; a span of the wrong width for a
// numeric kind is a programming fault and raises ShopError err::kIllegalFunctionCall. A value
// that does not fit its field raises ShopError err::kOverflow; nothing is ever wrapped.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace shop {

using ByteSpan = std::span<std::uint8_t>;
using ConstByteSpan = std::span<const std::uint8_t>;

// Widths of the numeric kinds in bytes.
constexpr std::size_t kInt16Width = 2;
constexpr std::size_t kSingleWidth = 4;
constexpr std::size_t kDoubleWidth = 8;
constexpr std::size_t kLongWidth = 4;

// Rounds to the nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). NaN and infinities are returned unchanged.
double round_half_even(double value);

// Rounds as above and checks the range -32768..32767; err::kOverflow outside it or for NaN or
// an infinity.
std::int16_t to_int16(double value);

// Rounds as above and checks the range of a 4-byte signed integer; err::kOverflow outside it.
std::int32_t to_int32(double value);

// Text: the value left-justified, padded on the right with blanks (32) to the field's width, or
// cut to the width when longer. The bytes are stored as given (the shop's code page).
void encode_text(ByteSpan field, std::string_view value);
// The field's bytes as they stand, trailing blanks included.
std::string decode_text(ConstByteSpan field);

// One byte as it stands (status letters, classes, flags).
void encode_character(ByteSpan field, char value);
char decode_character(ConstByteSpan field);

// One decimal digit character: 0-9 are written as their digit, anything else as "0"; a digit
// reads as its value, any other byte (a zero byte of a new record) as 0.
void encode_digit(ByteSpan field, int digit);
int decode_digit(ConstByteSpan field);

// 2-byte integer; the value is rounded half-even first (see to_int16).
void encode_int16(ByteSpan field, double value);
std::int16_t decode_int16(ConstByteSpan field);

// Single (binary32). err::kOverflow for NaN, an infinity or a magnitude beyond the largest
// single; a value between two singles is rounded to the nearer.
void encode_single(ByteSpan field, double value);
float decode_single(ConstByteSpan field);

// Double (binary64). err::kOverflow for NaN or an infinity.
void encode_double(ByteSpan field, double value);
double decode_double(ConstByteSpan field);

// Long (4-byte integer); the value is rounded half-even first (see to_int32).
void encode_long(ByteSpan field, double value);
std::int32_t decode_long(ConstByteSpan field);

// Biased size: a sheet length in whole thousandths of an inch (0..65535, i.e. 0 to 65.535
// inches) stored minus 32768 in a 2-byte integer: 65535 -> 32767, 0 -> -32768. err::kOverflow
// outside 0..65535. Decoding gives the thousandths back.
void encode_biased_thousandths(ByteSpan field, long thousandths);
long decode_biased_thousandths(ConstByteSpan field);

// Hundredths: value x 100 rounded half-even into a 2-byte integer (hours, final sizes,
// difficulty). Decoding gives the value back (stored / 100).
void encode_hundredths(ByteSpan field, double value);
double decode_hundredths(ConstByteSpan field);

// Tenths: value x 10 rounded half-even into a 2-byte integer (absorbency).
void encode_tenths(ByteSpan field, double value);
double decode_tenths(ConstByteSpan field);

// Hours: hours x 100 worked out in single precision, where the job programs hold their hours,
// rounded half-even into a 2-byte integer: a typed 2.675 is exactly 267.5 there and goes to 268,
// where the product in double (267.4999...) would go down to 267. Decoding gives stored / 100 in
// single precision.
void encode_hours(ByteSpan field, float hours);
float decode_hours(ConstByteSpan field);
// The whole hundredths that hours are stored as, before the range check.
double hours_in_hundredths(float hours);

// value x factor rounded half-even: the whole units a scaled field stores. Rounding, not
// cutting, is what keeps 8.6 inches at 8600 thousandths although 8.6 x 1000 computes as
// 8599.999...
double scale_and_round(double value, double factor);

}  // namespace shop
