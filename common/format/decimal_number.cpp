/*
 * Turns a binary number into decimal digits, then rounds and splits those digits as text. The
 * binary value is rounded once, by snprintf; rounding to places afterwards works on the characters
 * alone. Trailing zeros are stripped after each of these steps, and zero has a single form: no
 * digits, no sign, exponent 0.
 */
#include "common/format/decimal_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/error/shop_error.h"

namespace shop {

namespace {

void strip_trailing_zeros(DecimalNumber& number) {
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  if (number.digits.empty()) {
    number.negative = false;
    number.exponent = 0;
  }
}

// Adds one unit in the last place of `digits`; returns true when the carry ran out of the
// front (all nines), in which case `digits` becomes "1" followed by zeros.
bool increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  // The text is now one digit longer ("99" has become "100"), so the caller must raise its
  // exponent by one to keep the value right.
  digits.insert(digits.begin(), '1');
  return true;
}

}  // namespace

DecimalNumber to_decimal(double value, int significant_digits) {
  if (!std::isfinite(value)) throw ShopError(err::kOverflow, "number out of range");
  DecimalNumber number;
  if (value == 0) return number;
  // "%.*e" gives d.ddddde+xx with the requested significant digits, correctly rounded.
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", significant_digits - 1, value);
  const char* p = text;
  if (*p == '-') {
    number.negative = true;
    ++p;
  }
  for (; *p != 'e'; ++p) {
    if (*p != '.') number.digits.push_back(*p);
  }
  // The printed exponent counts from d.ddd while ours counts from 0.ddd, hence the 1 added: 12.5
  // prints as 1.250000e+01 and ends as digits 125, exponent 2.
  number.exponent = std::atoi(p + 1) + 1;
  strip_trailing_zeros(number);
  return number;
}

double narrow_to_single(double value) {
  // Tested before the cast, because converting a double beyond the range of float is undefined
  // behaviour.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    throw ShopError(err::kOverflow, "number out of range for single precision");
  }
  return static_cast<float>(value);
}

DecimalNumber to_decimal(double value, NumberPrecision precision) {
  if (precision == NumberPrecision::kDouble) return to_decimal(value, 16);
  return to_decimal(narrow_to_single(value), 7);
}

DecimalNumber round_to_decimals(const DecimalNumber& number, int decimals) {
  // Digit i (from 1) stands for 10^(exponent - i); we keep those down to 10^-decimals.
  const int keep = number.exponent + decimals;
  const int count = static_cast<int>(number.digits.size());
  if (number.is_zero() || keep >= count) return number;

  DecimalNumber rounded;
  rounded.negative = number.negative;
  rounded.exponent = number.exponent;
  if (keep < 0) return DecimalNumber{};
  // 2.675 to 2 places has digits 2675 and exponent 1, so keep is 3 and the 5 at index 3 raises 267
  // to 268.
  const bool round_up = number.digits[keep] >= '5';
  // No digit is kept, yet the first one dropped can still round up into the last place: 0.05 to 1
  // place (digits 5, exponent -1) becomes 0.1 (digits 1, exponent 0).
  if (keep == 0) {
    if (!round_up) return DecimalNumber{};
    rounded.digits = "1";
    rounded.exponent = number.exponent + 1;
    return rounded;
  }
  rounded.digits = number.digits.substr(0, keep);
  if (round_up && increment(rounded.digits)) ++rounded.exponent;
  strip_trailing_zeros(rounded);
  return rounded;
}

std::string integer_digits(const DecimalNumber& number) {
  if (number.exponent <= 0) return "";
  std::string text = number.digits.substr(0, number.exponent);
  // Puts back the zeros that were stripped: 1200 is held as digits 12 with exponent 4.
  text.append(number.exponent - text.size(), '0');
  return text;
}

std::string fraction_digits(const DecimalNumber& number, int count) {
  std::string text;
  const int size = static_cast<int>(number.digits.size());
  for (int i = 1; i <= count; ++i) {
    // Negative for the zeros right after the point: 0.05 has exponent -1, so i = 1 gives index -1
    // and a 0, and i = 2 gives index 0 and the 5.
    const int index = number.exponent + i - 1;  // 0-based index into digits
    text.push_back(index >= 0 && index < size ? number.digits[index] : '0');
  }
  return text;
}

}  // namespace shop
