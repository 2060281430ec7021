/*
 * Takes a pattern apart into flags and place counts, reduces the value to decimal digits rounded
 * to the pattern's places, and then assembles sign, currency, digits and fill from left to right.
 * The pattern is parsed first, so a bad one is reported before the value is looked at. Everything
 * before the point competes for the same counted places; the fraction and a trailing sign stand
 * outside that count.
 */
#include "common/format/number_pattern.h"

#include "common/error/shop_error.h"
#include "common/format/decimal_number.h"

namespace shop {

namespace {

// A numeric field taken apart.
struct NumericField {
  bool leading_sign = false;   // "+" first
  bool trailing_plus = false;  // "+" last
  bool trailing_minus = false; // "-" last
  bool dollar = false;         // "$$" or "**$"
  bool asterisks = false;      // "**" or "**$"
  bool commas = false;         // a "," before the point
  int places_before_point = 0; // every character before the point, the leading "+" included
  bool point = false;
  int decimals = 0;
};

[[noreturn]] void bad_pattern(std::string_view pattern) {
  throw ShopError(err::kIllegalFunctionCall, "not a numeric pattern: " + std::string(pattern));
}

NumericField parse_field(std::string_view pattern) {
  NumericField field;
  std::size_t pos = 0;
  // pos moves only past characters that matched, so it never exceeds the pattern's size and substr
  // cannot throw; at the end it yields an empty text that matches nothing.
  auto at = [&](std::string_view text) { return pattern.substr(pos, text.size()) == text; };

  if (at("+")) {
    field.leading_sign = true;
    ++pos;
  }
  // Must be tried before "**", which would match its first two characters and leave the "$" to be
  // rejected.
  if (at("**$")) {
    field.asterisks = field.dollar = true;
    pos += 3;
  } else if (at("**")) {
    field.asterisks = true;
    pos += 2;
  } else if (at("$$")) {
    field.dollar = true;
    pos += 2;
  }
  bool has_digit_place = field.asterisks || field.dollar;
  while (pos < pattern.size() && (pattern[pos] == '#' || pattern[pos] == ',')) {
    if (pattern[pos] == ',') field.commas = true;
    has_digit_place = true;
    ++pos;
  }
  field.places_before_point = static_cast<int>(pos);
  if (at(".")) {
    field.point = true;
    ++pos;
    while (pos < pattern.size() && pattern[pos] == '#') {
      ++field.decimals;
      has_digit_place = true;
      ++pos;
    }
  }
  // A sign is accepted at one end only: after a leading "+" a trailing sign stays unread, and the
  // check below rejects the pattern.
  if (!field.leading_sign && at("+")) {
    field.trailing_plus = true;
    ++pos;
  } else if (!field.leading_sign && at("-")) {
    field.trailing_minus = true;
    ++pos;
  }
  if (pos != pattern.size() || !has_digit_place) bad_pattern(pattern);
  return field;
}

std::string with_commas(const std::string& digits) {
  std::string text;
  const int count = static_cast<int>(digits.size());
  for (int i = 0; i < count; ++i) {
    // A comma goes wherever a multiple of three digits remains: with 7 digits, before indexes 1
    // and 4, as in 1,234,567.
    if (i > 0 && (count - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

}  // namespace

std::string format_using(std::string_view pattern, double value, NumberPrecision precision) {
  const NumericField field = parse_field(pattern);
  const int significant = precision == NumberPrecision::kSingle ? 7 : 15;
  const double stored = precision == NumberPrecision::kSingle ? narrow_to_single(value) : value;
  // Rounding comes before the choice of sign, so -0.001 in "##.##" has already become an unsigned
  // zero and prints as " 0.00".
  const DecimalNumber number =
      round_to_decimals(to_decimal(stored, significant), field.decimals);

  std::string leading_sign;
  std::string trailing_sign;
  if (field.leading_sign) {
    leading_sign = number.negative ? "-" : "+";
  } else if (field.trailing_plus) {
    trailing_sign = number.negative ? "-" : "+";
  } else if (field.trailing_minus) {
    trailing_sign = number.negative ? "-" : " ";
  } else if (number.negative) {
    leading_sign = "-";
  }
  const std::string currency = field.dollar ? "$" : "";

  std::string whole = integer_digits(number);
  if (field.commas) whole = with_commas(whole);
  const std::string fraction =
      field.point ? std::string(".").append(fraction_digits(number, field.decimals)) : std::string();

  // The 0 before the point of a value below 1 is printed only where a place is free for it.
  auto front_width = [&](const std::string& digits) {
    return static_cast<int>(leading_sign.size() + currency.size() + digits.size());
  };
  // In "#.##", 0.5 prints as "0.50", but -0.5 prints as "-.50" because its sign takes the only
  // place.
  if (whole.empty() && front_width("0") <= field.places_before_point) whole = "0";

  const std::string front = leading_sign + currency + whole;
  // 1234.5 in "$$#,###.##" has 7 places before the point and the front "$1,234" takes 6, so one
  // blank leads: " $1,234.50".
  const int free_places = field.places_before_point - front_width(whole);
  if (free_places < 0) return "%" + front + fraction + trailing_sign;
  return std::string(free_places, field.asterisks ? '*' : ' ') + front + fraction + trailing_sign;
}

}  // namespace shop
