#pragma once
// A number as decimal digits, the common ground of the free format and the numeric patterns.
// Both first turn the binary value into the decimal digits the original run-time would have
// shown and only then round or lay them out, so a value such as 2.675 (held in binary as
// 2.67499999...) behaves as the decimal number that was typed or printed.
#include <string>

#include "common/format/number_precision.h"

namespace shop {

// value = 0.d1 d2 d3 ... x 10^exponent, so `exponent` is the count of digits before the point
// (0 or less for a value below 1). `digits` has no leading or trailing zeros; it is empty
// for zero, which is never negative.
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  bool is_zero() const { return digits.empty(); }
};

// The value rounded to `significant_digits` digits (1 to 17). A value that is not finite
// throws ShopError 6 (overflow).
DecimalNumber to_decimal(double value, int significant_digits);

// The value narrowed to a 4-byte number, as a single-precision variable would hold it.
// Throws ShopError 6 (overflow) when it is too large for one.
double narrow_to_single(double value);

// Significant digits shown in free format: 7 for single, 16 for double. Single-precision
// conversion first narrows the value to a 4-byte number (overflow, error 6, when it is too
// large for one).
DecimalNumber to_decimal(double value, NumberPrecision precision);

// Rounds to `decimals` digits after the point, halves away from zero. A result of zero loses
// its sign.
DecimalNumber round_to_decimals(const DecimalNumber& number, int decimals);

// The digits before the point ("" for a value below 1).
std::string integer_digits(const DecimalNumber& number);

// Exactly `count` digits after the point, zeros where the number has none.
std::string fraction_digits(const DecimalNumber& number, int count);

}  // namespace shop
