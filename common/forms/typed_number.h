#pragma once
// The one reader of numbers typed into text fields (and written as text in records). The value
// is the number the text begins with: an optional sign, digits with at most one decimal point,
// and, where the reading takes it, an exponent ("E" or "D" with its own sign and digits).
// Reading stops at the first character that does not belong; a text that begins with no number
// is worth 0. The programs differ in a few points, named in NumberReading.
#include <string_view>

namespace shop::forms {

struct NumberReading {
  enum class Commas { kDropped, kEndTheNumber };      // "1,250": 1250 or 1
  enum class Exponent { kTaken, kEndsTheNumber };     // "1E3": 1000 or 1
  enum class Blanks { kLeadingSkipped, kSkippedAnywhere };  // " 1 2": 1 or 12
  enum class TooLarge { kInfinite, kZero };           // "1E999": infinity or 0
  // An entry of blanks alone: nothing typed (the field keeps its value) or the number 0. (An
  // entry with nothing in it is nothing typed in every reading.)
  enum class BlankEntry { kNothing, kZero };
  Commas commas;
  Exponent exponent;
  Blanks blanks;
  TooLarge too_large;
  BlankEntry blank_entry;
};

// The estimate programs: an amount typed as "1,250" is 1250; exponents are taken; a number too
// large for a double is infinite, and the field that gets it refuses it; blanks typed are
// nothing.
constexpr NumberReading kEstimateEntry{
    NumberReading::Commas::kDropped, NumberReading::Exponent::kTaken,
    NumberReading::Blanks::kLeadingSkipped, NumberReading::TooLarge::kInfinite,
    NumberReading::BlankEntry::kNothing};

// The bindery program reads as the estimate programs, but an entry too large for any field
// counts as no number, and blanks typed are 0.
constexpr NumberReading kBinderyEntry{
    NumberReading::Commas::kDropped, NumberReading::Exponent::kTaken,
    NumberReading::Blanks::kLeadingSkipped, NumberReading::TooLarge::kZero,
    NumberReading::BlankEntry::kZero};

// The job programs: a comma or a letter ends the number ("1,250" is 1, "2E3" is 2).
constexpr NumberReading kJobEntry{
    NumberReading::Commas::kEndTheNumber, NumberReading::Exponent::kEndsTheNumber,
    NumberReading::Blanks::kLeadingSkipped, NumberReading::TooLarge::kZero,
    NumberReading::BlankEntry::kZero};

// A number written as text in a record: blanks (and tabs and line feeds) anywhere are passed
// over; an exponent is taken.
constexpr NumberReading kRecordText{
    NumberReading::Commas::kEndTheNumber, NumberReading::Exponent::kTaken,
    NumberReading::Blanks::kSkippedAnywhere, NumberReading::TooLarge::kZero,
    NumberReading::BlankEntry::kZero};

double typed_number(std::string_view text, const NumberReading& reading);

}  // namespace shop::forms
