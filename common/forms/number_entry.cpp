/*
 * Reduces a typed entry to the plain number text that std::from_chars takes and converts that; a
 * character that does not fit refuses the whole entry.
 */
#include "common/forms/number_entry.h"

#include <charconv>
#include <string>

namespace shop::forms {

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<double> entered_number(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(' ');
  const std::string_view s = text.substr(first, last - first + 1);

  std::string number;
  std::size_t i = 0;
  if (s[i] == '+' || s[i] == '-') {
    // Only a minus is kept, since from_chars accepts no leading plus.
    if (s[i] == '-') number += '-';
    ++i;
  }
  bool digits = false;
  bool point = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (is_digit(c)) {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      // A comma passes only between two digits and before the point: "1,250.00" becomes "1250.00",
      // while ",5", "1,,2" and "1.5,0" are refused.
      point = true;
    } else if (c == ',' && !point && i > 0 && is_digit(s[i - 1]) && i + 1 < s.size() && is_digit(s[i + 1])) {
      continue;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
  return value;
}

}  // namespace shop::forms
