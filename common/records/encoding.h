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

// Biased size: a length in inches stored as whole thousandths (0..65535, i.e. 0 to 65.535
// inches) minus 32768 in a 2-byte integer. 65.535 -> 32767, 0 -> -32768. The thousandths are
// rounded half-even, so 8.6 inches is 8600 however the double falls. err::kOverflow outside
// 0..65535 thousandths. Decoding gives inches back.
void encode_biased_size(ByteSpan field, double inches);
double decode_biased_size(ConstByteSpan field);

// Hundredths: value x 100 rounded half-even into a 2-byte integer (hours, final sizes,
// difficulty). Decoding gives the value back (stored / 100).
void encode_hundredths(ByteSpan field, double value);
double decode_hundredths(ConstByteSpan field);

// Tenths: value x 10 rounded half-even into a 2-byte integer (absorbency).
void encode_tenths(ByteSpan field, double value);
double decode_tenths(ConstByteSpan field);

// value x factor rounded half-even: the whole units a scaled field stores. Rounding, not
// cutting, is what keeps 8.6 inches at 8600 thousandths although 8.6 x 1000 computes as
// 8599.999...
double scale_and_round(double value, double factor);

}  // namespace shop
