#include "common/forms/typed_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace shop::forms {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The characters the reading looks at: commas or blanks it drops taken out.
std::string prepared(std::string_view text, const NumberReading& reading) {
  std::string kept;
  std::size_t i = 0;
  if (reading.blanks == NumberReading::Blanks::kLeadingSkipped) {
    while (i < text.size() && text[i] == ' ') ++i;
  }
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ',' && reading.commas == NumberReading::Commas::kDropped) continue;
    if (is_blank(c) && reading.blanks == NumberReading::Blanks::kSkippedAnywhere) continue;
    kept.push_back(c);
  }
  return kept;
}

}  // namespace

double typed_number(std::string_view text, const NumberReading& reading) {
  const std::string s = prepared(text, reading);
  // The longest prefix that is a number: [sign] digits [. digits] [E|D [sign] digits].
  std::string number;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  bool digits = false;
  while (i < s.size() && is_digit(s[i])) {
    number += s[i++];
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    number += s[i++];
    while (i < s.size() && is_digit(s[i])) {
      number += s[i++];
      digits = true;
    }
  }
  if (!digits) return 0.0;
  if (reading.exponent == NumberReading::Exponent::kTaken && i < s.size() &&
      (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    const std::size_t first_digit = j;
    while (j < s.size() && is_digit(s[j])) exponent += s[j++];
    if (j > first_digit) number += exponent;
  }
  // from_chars, not strtod: the decimal point is "." whatever the locale. It takes no "+".
  const char* first = number.data() + (number[0] == '+' ? 1 : 0);
  double value = 0;
  const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Too large (a tiny value underflows to 0 and is fine as it is).
    const bool negative = number[0] == '-';
    const bool huge = number.find('e') != std::string::npos && number.find("e-") == std::string::npos;
    if (!huge) return 0.0;
    if (reading.too_large == NumberReading::TooLarge::kZero) return 0.0;
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  if (!std::isfinite(value) && reading.too_large == NumberReading::TooLarge::kZero) return 0.0;
  return value;
}

}  // namespace shop::forms
