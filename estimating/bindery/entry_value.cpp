#include "estimating/bindery/entry_value.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "common/records/encoding.h"

namespace shop::bindery {

double entry_number(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c != ',') digits.push_back(c);
  }
  std::size_t i = 0;
  while (i < digits.size() && digits[i] == ' ') ++i;
  std::string number;
  if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) number.push_back(digits[i++]);
  bool any_digit = false;
  bool point = false;
  for (; i < digits.size(); ++i) {
    const char c = digits[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      any_digit = true;
      number.push_back(c);
    } else if (c == '.' && !point) {
      point = true;
      number.push_back(c);
    } else {
      break;
    }
  }
  if (!any_digit) return 0;
  // An exponent counts only when it carries digits of its own ("2E" is 2).
  if (i < digits.size() &&
      (digits[i] == 'E' || digits[i] == 'e' || digits[i] == 'D' || digits[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < digits.size() && (digits[j] == '+' || digits[j] == '-'))
      exponent.push_back(digits[j++]);
    bool exponent_digit = false;
    while (j < digits.size() && std::isdigit(static_cast<unsigned char>(digits[j]))) {
      exponent.push_back(digits[j++]);
      exponent_digit = true;
    }
    if (exponent_digit) number += exponent;
  }
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

bool fits_int16(double value) {
  if (!std::isfinite(value)) return false;
  const double rounded = round_half_even(value);
  return rounded >= -32768.0 && rounded <= 32767.0;
}

bool fits_single(double value) {
  return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

}  // namespace shop::bindery
