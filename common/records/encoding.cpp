/*
 * Converts between C++ values and the bytes of one record field. Numeric encoders check the width,
 * round or range-check the value, and pass its bit pattern to store_le; decoders check the width
 * and rebuild the value from load_le. Scaled kinds (biased sizes, hundredths, tenths, hours) turn
 * the value into whole units and then go through the 2-byte integer pair. Failures leave as
 * ShopError before a byte of the field is written, and no state is kept between calls.
 */
#include "common/records/encoding.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "common/error/shop_error.h"

namespace shop {

namespace {

void require_width(std::size_t actual, std::size_t expected, const char* kind) {
  if (actual != expected) {
    throw ShopError(err::kIllegalFunctionCall,
                    std::string(kind) + " field needs " + std::to_string(expected) +
                        " bytes, got " + std::to_string(actual));
  }
}

[[noreturn]] void overflow(double value, const char* kind) {
  throw ShopError(err::kOverflow,
                  "value " + std::to_string(value) + " does not fit a " + kind + " field");
}

// Little-endian stores and loads, byte by byte so the host's order never matters.
void store_le(ByteSpan field, std::uint64_t bits) {
  // The span's size decides how many low bytes of bits are stored. It must not exceed 8, since a
  // shift by 64 is undefined; the callers' width checks ensure this.
  for (std::size_t i = 0; i < field.size(); ++i) {
    field[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
}

std::uint64_t load_le(ConstByteSpan field) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Widened before shifting: a byte would otherwise promote to int, too narrow for the shifts of
    // up to 56 that an 8-byte field needs.
    bits |= static_cast<std::uint64_t>(field[i]) << (8 * i);
  }
  return bits;
}

constexpr long kBiasedSizeBias = 32768;
constexpr long kBiasedSizeMaxThousandths = 65535;

}  // namespace

double round_half_even(double value) {
  if (!std::isfinite(value)) return value;
  // An exact tie is halved first, so std::round never meets a tie itself: 2.5 gives 1.25, then 1,
  // then 2; 3.5 gives 1.75, then 2, then 4.
  if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
  return std::round(value);
}

double scale_and_round(double value, double factor) { return round_half_even(value * factor); }

std::int16_t to_int16(double value) {
  // The range applies to the rounded value: 32767.4 becomes 32767 and fits, while 32767.5 becomes
  // 32768 and is refused.
  const double r = round_half_even(value);
  // Written so that NaN fails the test too.
  if (!(r >= -32768.0 && r <= 32767.0)) overflow(value, "2-byte integer");
  return static_cast<std::int16_t>(r);
}

std::int32_t to_int32(double value) {
  const double r = round_half_even(value);
  // Both limits are exact in a double, so the comparison loses nothing and the cast below stays
  // defined.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) overflow(value, "4-byte integer");
  return static_cast<std::int32_t>(r);
}

void encode_text(ByteSpan field, std::string_view value) {
  const std::size_t kept = std::min(field.size(), value.size());
  std::copy_n(reinterpret_cast<const std::uint8_t*>(value.data()), kept, field.begin());
  // Empty range when the value fills or exceeds the field; an empty value leaves the whole field
  // blank.
  std::fill(field.begin() + kept, field.end(), std::uint8_t{' '});
}

std::string decode_text(ConstByteSpan field) {
  return std::string(reinterpret_cast<const char*>(field.data()), field.size());
}

void encode_character(ByteSpan field, char value) {
  require_width(field.size(), 1, "character");
  field[0] = static_cast<std::uint8_t>(value);
}

char decode_character(ConstByteSpan field) {
  require_width(field.size(), 1, "character");
  return static_cast<char>(field[0]);
}

void encode_digit(ByteSpan field, int digit) {
  require_width(field.size(), 1, "digit");
  field[0] = static_cast<std::uint8_t>('0' + (digit >= 0 && digit <= 9 ? digit : 0));
}

int decode_digit(ConstByteSpan field) {
  require_width(field.size(), 1, "digit");
  return field[0] >= '0' && field[0] <= '9' ? field[0] - '0' : 0;
}

void encode_int16(ByteSpan field, double value) {
  require_width(field.size(), kInt16Width, "integer");
  // The unsigned cast keeps the two's-complement pattern: -2 becomes 65534, stored as the bytes FE
  // FF.
  store_le(field, static_cast<std::uint16_t>(to_int16(value)));
}

std::int16_t decode_int16(ConstByteSpan field) {
  require_width(field.size(), kInt16Width, "integer");
  // Reading FE FF gives 65534; the signed 16-bit cast turns that back into -2.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(load_le(field)));
}

void encode_single(ByteSpan field, double value) {
  require_width(field.size(), kSingleWidth, "single");
  // Converting a double beyond the float range is undefined, so it is refused first.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    overflow(value, "single");
  }
  store_le(field, std::bit_cast<std::uint32_t>(static_cast<float>(value)));
}

float decode_single(ConstByteSpan field) {
  require_width(field.size(), kSingleWidth, "single");
  // Narrowed to 32 bits because bit_cast requires source and result of equal size.
  return std::bit_cast<float>(static_cast<std::uint32_t>(load_le(field)));
}

void encode_double(ByteSpan field, double value) {
  require_width(field.size(), kDoubleWidth, "double");
  if (!std::isfinite(value)) overflow(value, "double");
  store_le(field, std::bit_cast<std::uint64_t>(value));
}

double decode_double(ConstByteSpan field) {
  require_width(field.size(), kDoubleWidth, "double");
  return std::bit_cast<double>(load_le(field));
}

void encode_long(ByteSpan field, double value) {
  require_width(field.size(), kLongWidth, "long");
  store_le(field, static_cast<std::uint32_t>(to_int32(value)));
}

std::int32_t decode_long(ConstByteSpan field) {
  require_width(field.size(), kLongWidth, "long");
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(load_le(field)));
}

void encode_biased_thousandths(ByteSpan field, long thousandths) {
  // Tested before the bias is taken off, so the error reports the caller's thousandths and not the
  // shifted number.
  if (thousandths < 0 || thousandths > kBiasedSizeMaxThousandths) {
    overflow(static_cast<double>(thousandths), "biased size");
  }
  // 8600 thousandths are stored as 8600 - 32768 = -24168; decoding adds the bias back.
  encode_int16(field, static_cast<double>(thousandths - kBiasedSizeBias));
}

long decode_biased_thousandths(ConstByteSpan field) {
  return decode_int16(field) + kBiasedSizeBias;
}

void encode_hundredths(ByteSpan field, double value) {
  const double scaled = scale_and_round(value, 100.0);
  // encode_int16 would refuse the same values, but its message would show the scaled number; here
  // 400.0 is reported as 400 and not 40000. The scaled value is already whole, so the second
  // rounding changes nothing.
  if (!(scaled >= -32768.0 && scaled <= 32767.0)) overflow(value, "hundredths");
  encode_int16(field, scaled);
}

double decode_hundredths(ConstByteSpan field) { return decode_int16(field) / 100.0; }

void encode_tenths(ByteSpan field, double value) {
  const double scaled = scale_and_round(value, 10.0);
  // The limits allow values from -3276.8 to 3276.7.
  if (!(scaled >= -32768.0 && scaled <= 32767.0)) overflow(value, "tenths");
  encode_int16(field, scaled);
}

double decode_tenths(ConstByteSpan field) { return decode_int16(field) / 10.0; }

double hours_in_hundredths(float hours) {
  // Kept in a float so that the product is rounded to single precision; widening it to double
  // afterwards is exact and preserves a tie.
  const float hundredths = hours * 100.0f;
  return round_half_even(hundredths);
}

void encode_hours(ByteSpan field, float hours) {
  const double hundredths = hours_in_hundredths(hours);
  if (!(hundredths >= -32768.0 && hundredths <= 32767.0)) overflow(hours, "hours");
  encode_int16(field, hundredths);
}

float decode_hours(ConstByteSpan field) { return static_cast<float>(decode_int16(field)) / 100.0f; }

}  // namespace shop
