#include "jobs/entry/leading_number.h"

#include <cctype>
#include <charconv>
#include <string>

namespace shop {

float leading_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::string number;
  bool point = false;
  bool digits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += c;
  }
  if (!digits) return 0.0f;
  // from_chars, not strtod: the decimal point is "." whatever the locale.
  double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return static_cast<float>(negative ? -value : value);
}

}  // namespace shop
