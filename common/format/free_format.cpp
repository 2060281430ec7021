#include "common/format/free_format.h"

#include <cstdlib>

#include "common/format/decimal_number.h"

namespace shop {

namespace {

int significant_digits(NumberPrecision precision) {
  return precision == NumberPrecision::kSingle ? 7 : 16;
}

// The digits with their point, or the exponent form, without any sign.
std::string unsigned_body(const DecimalNumber& number, NumberPrecision precision) {
  if (number.is_zero()) return "0";
  const int limit = significant_digits(precision);
  const std::string& digits = number.digits;
  const int count = static_cast<int>(digits.size());
  const int exponent = number.exponent;

  // Plain form when it needs no more digit places than the precision holds: up to `limit`
  // digits before the point, or up to `limit` places after it for a value below 1.
  if (exponent > 0 && exponent <= limit) {
    std::string text = integer_digits(number);
    if (count > exponent) text.append(".").append(digits, static_cast<std::size_t>(exponent));
    return text;
  }
  if (exponent <= 0 && count - exponent <= limit) {
    return std::string(".").append(static_cast<std::size_t>(-exponent), '0').append(digits);
  }

  std::string text(1, digits[0]);
  if (count > 1) text.append(".").append(digits, 1);
  const int power = exponent - 1;
  text += precision == NumberPrecision::kSingle ? 'E' : 'D';
  text += power < 0 ? '-' : '+';
  const std::string power_digits = std::to_string(std::abs(power));
  if (power_digits.size() < 2) text += '0';
  return text + power_digits;
}

}  // namespace

std::string str_form(double value, NumberPrecision precision) {
  const DecimalNumber number = to_decimal(value, precision);
  return std::string(1, number.negative ? '-' : ' ').append(unsigned_body(number, precision));
}

std::string free_format(double value, NumberPrecision precision) {
  return str_form(value, precision) + " ";
}

}  // namespace shop
