/*
 * Packs eight characters into a number through unsigned char, so a byte above 127 cannot
 * sign-extend over earlier ones, and unpacks them in the same order.
 */
#include "scheduling/peltra/bucket_date.h"

namespace shop::peltra {

BucketDate BucketDate::of(std::string_view text) {
  BucketDate date;
  date.packed_ = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const auto c = static_cast<unsigned char>(i < text.size() ? text[i] : ' ');
    date.packed_ = (date.packed_ << 8) | c;
  }
  return date;
}

std::string BucketDate::text() const {
  std::string text(8, ' ');
  for (std::size_t i = 0; i < 8; ++i) text[i] = static_cast<char>((packed_ >> (8 * (7 - i))) & 0xFF);
  return text;
}

}  // namespace shop::peltra
