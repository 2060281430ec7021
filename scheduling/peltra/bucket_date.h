#pragma once
// A bucket date as a run holds it: the eight characters of the text (yyyymmdd, or whatever the
// file holds) packed into one number, first character highest, so that two dates compare as
// their texts compare character by character, and a pass compares and copies them without a
// string.
#include <cstdint>
#include <string>
#include <string_view>

namespace shop::peltra {

class BucketDate {
 public:
  // Eight blanks: an earliest start date of no restriction.
  BucketDate() = default;
  // The first eight characters; a shorter text is filled with blanks.
  static BucketDate of(std::string_view text);

  std::string text() const;

  friend auto operator<=>(const BucketDate&, const BucketDate&) = default;

 private:
  static constexpr std::uint64_t kBlanks = 0x2020202020202020u;
  std::uint64_t packed_ = kBlanks;
};

}  // namespace shop::peltra
