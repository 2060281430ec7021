#pragma once
// Fields that know their encoding. A TypedField is a Field (offset and width) that also knows how
// its bytes hold a value, so a read gives the value in its own type and a write takes it: a
// record layout declares each field once with its encoding, and no caller picks a decoder.
//
//   namespace job_header {
//   constexpr CharField kStatus{0};
//   constexpr TextField kCustomerCode{1, 9};
//   constexpr SingleField kJobNumber{32};
//   constexpr BiasedSizeField kStockAcross{111};
//   }
//   const float job = job_header::kJobNumber.read(record);   // or file.get(kJobNumber)
//
// The encodings (bytes as encoding.h lays them out, every number little-endian):
//   TextField{o, n}     text of n characters, blank-padded or cut       -> std::string
//   CharField{o}        one byte as it stands (status letters, classes)  -> char
//   Int16Field{o}       2-byte integer; writes round half to even        -> std::int16_t
//   SingleField{o}      4-byte floating point (see store_single below)   -> float
//   DoubleField{o}      8-byte floating point                            -> double
//   LongField{o}        4-byte integer                                   -> std::int32_t
//   BiasedSizeField{o}  sheet length: thousandths of an inch - 32768     -> long thousandths
//   HundredthsField{o}  value x 100 in a 2-byte integer                  -> double value
//   TenthsField{o}      value x 10 in a 2-byte integer                   -> double value
//   HoursField{o}       hours x 100, worked out in single precision      -> float hours
//   DigitField{o}       one digit character; not a digit reads as 0      -> int
//   BytesField<n>{o}    n bytes no program of the suite interprets       -> std::array
//
// A scaled field (hundredths, tenths, hours) also offers stored(): the same bytes as the plain
// 2-byte integer, for a program that counts in the stored whole units.
//
// Every read and write checks that the field lies within the bytes it is given (a record or an
// entry of one) and raises ShopError err::kIllegalFunctionCall when it does not. A value that
// does not fit its field raises err::kOverflow and leaves the bytes alone.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/encoding.h"
#include "common/records/field.h"

namespace shop {

namespace encodings {

// An encoding: the type a read gives, the type a write takes, the width (0: the field's own,
// for text), the decoder and the encoder (encoding.h), and whether it scales a value into a
// 2-byte integer (then stored() gives that integer).
template <class Value, class Input, std::size_t Width, Value (*Decode)(ConstByteSpan),
          void (*Encode)(ByteSpan, Input), bool ScaledInteger = false>
struct Encoding {
  using value_type = Value;
  using input_type = Input;
  static constexpr std::size_t kWidth = Width;
  static constexpr bool kScaledInteger = ScaledInteger;
  static value_type decode(ConstByteSpan bytes) { return Decode(bytes); }
  static void encode(ByteSpan bytes, input_type value) { Encode(bytes, value); }
};

// The floating-point fields keep their bytes when they already hold the value written: a
// negative zero, or a NaN or an infinity read from a damaged record, goes through a load and a
// save unchanged instead of being refused. Any other value that is not a finite number of the
// field's range raises err::kOverflow.
void store_single(ByteSpan bytes, double value);
void store_double(ByteSpan bytes, double value);

template <std::size_t N>
std::array<std::uint8_t, N> decode_bytes(ConstByteSpan bytes) {
  std::array<std::uint8_t, N> value{};
  std::copy_n(bytes.begin(), N, value.begin());
  return value;
}

template <std::size_t N>
void encode_bytes(ByteSpan bytes, const std::array<std::uint8_t, N>& value) {
  std::copy_n(value.begin(), N, bytes.begin());
}

using Text = Encoding<std::string, std::string_view, 0, decode_text, encode_text>;
using Character = Encoding<char, char, 1, decode_character, encode_character>;
using Int16 = Encoding<std::int16_t, double, kInt16Width, decode_int16, encode_int16>;
using Single = Encoding<float, double, kSingleWidth, decode_single, store_single>;
using Double = Encoding<double, double, kDoubleWidth, decode_double, store_double>;
using Long = Encoding<std::int32_t, double, kLongWidth, decode_long, encode_long>;
using BiasedSize =
    Encoding<long, long, kInt16Width, decode_biased_thousandths, encode_biased_thousandths>;
using Hundredths =
    Encoding<double, double, kInt16Width, decode_hundredths, encode_hundredths, true>;
using Tenths = Encoding<double, double, kInt16Width, decode_tenths, encode_tenths, true>;
using Hours = Encoding<float, float, kInt16Width, decode_hours, encode_hours, true>;
using Digit = Encoding<int, int, 1, decode_digit, encode_digit>;
template <std::size_t N>
using Bytes = Encoding<std::array<std::uint8_t, N>, const std::array<std::uint8_t, N>&, N,
                       decode_bytes<N>, encode_bytes<N>>;

}  // namespace encodings

// The bytes of a field within a record or an entry; err::kIllegalFunctionCall when the field
// does not lie within them.
ByteSpan field_bytes(ByteSpan bytes, Field field);
ConstByteSpan field_bytes(ConstByteSpan bytes, Field field);

template <class Encoding>
struct TypedField : Field {
  using value_type = typename Encoding::value_type;
  using input_type = typename Encoding::input_type;

  // A field whose width its encoding fixes.
  constexpr explicit TypedField(std::size_t at)
    requires(Encoding::kWidth > 0)
      : Field{at, Encoding::kWidth} {}
  // A text field of the given width.
  constexpr TypedField(std::size_t at, std::size_t field_width)
    requires(Encoding::kWidth == 0)
      : Field{at, field_width} {}

  value_type read(ConstByteSpan bytes) const { return Encoding::decode(field_bytes(bytes, *this)); }
  void write(ByteSpan bytes, input_type value) const {
    Encoding::encode(field_bytes(bytes, *this), value);
  }

  // The same bytes read as the plain 2-byte integer they are stored as.
  constexpr TypedField<encodings::Int16> stored() const
    requires(Encoding::kScaledInteger)
  {
    return TypedField<encodings::Int16>{offset};
  }
};

using TextField = TypedField<encodings::Text>;
using CharField = TypedField<encodings::Character>;
using Int16Field = TypedField<encodings::Int16>;
using SingleField = TypedField<encodings::Single>;
using DoubleField = TypedField<encodings::Double>;
using LongField = TypedField<encodings::Long>;
using BiasedSizeField = TypedField<encodings::BiasedSize>;
using HundredthsField = TypedField<encodings::Hundredths>;
using TenthsField = TypedField<encodings::Tenths>;
using HoursField = TypedField<encodings::Hours>;
using DigitField = TypedField<encodings::Digit>;
template <std::size_t N>
using BytesField = TypedField<encodings::Bytes<N>>;

// The field `member` of an entry that lies at `entry` in the record, with member's encoding.
template <class F>
constexpr F field_within(Field entry, F member) {
  F placed = member;
  placed.offset += entry.offset;
  return placed;
}

}  // namespace shop
