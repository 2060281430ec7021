#include "lookups/number_text.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace shop {

namespace {

bool passed_over(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double number_text_value(std::string_view text) {
  std::string squeezed;
  for (char c : text) {
    if (!passed_over(c)) squeezed.push_back(c);
  }
  // The longest leading part that is a number: [sign] digits [. digits] [E|D [sign] digits].
  std::string number;
  std::size_t i = 0;
  if (i < squeezed.size() && (squeezed[i] == '+' || squeezed[i] == '-')) number += squeezed[i++];
  bool digits = false;
  while (i < squeezed.size() && is_digit(squeezed[i])) {
    number += squeezed[i++];
    digits = true;
  }
  if (i < squeezed.size() && squeezed[i] == '.') {
    number += squeezed[i++];
    while (i < squeezed.size() && is_digit(squeezed[i])) {
      number += squeezed[i++];
      digits = true;
    }
  }
  if (!digits) return 0.0;
  if (i < squeezed.size() && (squeezed[i] == 'E' || squeezed[i] == 'e' || squeezed[i] == 'D' ||
                              squeezed[i] == 'd')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < squeezed.size() && (squeezed[j] == '+' || squeezed[j] == '-')) exponent += squeezed[j++];
    const std::size_t first_digit = j;
    while (j < squeezed.size() && is_digit(squeezed[j])) exponent += squeezed[j++];
    if (j > first_digit) number += exponent;
  }
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace shop
