#include "common/records/typed_field.h"

#include <cmath>
#include <string>

#include "common/error/shop_error.h"

namespace shop {

namespace {

void require_within(std::size_t size, Field field) {
  if (field.end() > size) {
    throw ShopError(err::kIllegalFunctionCall,
                    "field at " + std::to_string(field.offset) + " of width " +
                        std::to_string(field.width) + " lies outside " + std::to_string(size) +
                        " bytes");
  }
}

// Whether the bytes already hold the value: equal numbers (a negative zero equals zero), or a
// NaN over a NaN.
bool already_holds(double held, double value) {
  return held == value || (std::isnan(held) && std::isnan(value));
}

}  // namespace

ByteSpan field_bytes(ByteSpan bytes, Field field) {
  require_within(bytes.size(), field);
  return bytes.subspan(field.offset, field.width);
}

ConstByteSpan field_bytes(ConstByteSpan bytes, Field field) {
  require_within(bytes.size(), field);
  return bytes.subspan(field.offset, field.width);
}

namespace encodings {

void store_single(ByteSpan bytes, double value) {
  if (already_holds(decode_single(bytes), value)) return;
  encode_single(bytes, value);
}

void store_double(ByteSpan bytes, double value) {
  if (already_holds(decode_double(bytes), value)) return;
  encode_double(bytes, value);
}

}  // namespace encodings

}  // namespace shop
