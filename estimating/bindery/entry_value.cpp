/*
 * Turns typed text into a number and tells whether a number fits a stored field.
 */
#include "estimating/bindery/entry_value.h"

#include <cmath>
#include <limits>

#include "common/forms/typed_number.h"
#include "common/records/encoding.h"

namespace shop::bindery {

double entry_number(std::string_view text) { return forms::typed_number(text, forms::kBinderyEntry); }

bool fits_int16(double value) {
  if (!std::isfinite(value)) return false;
  // Rounding comes before the range test: 32767.4 fits, while 32767.5 rounds to 32768 and does
  // not.
  const double rounded = round_half_even(value);
  return rounded >= -32768.0 && rounded <= 32767.0;
}

bool fits_single(double value) {
  return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

}  // namespace shop::bindery
