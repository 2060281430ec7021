#include "estimating/bindery/entry_value.h"

#include <cmath>
#include <limits>

#include "common/records/encoding.h"
#include "estimating/typed_number.h"

namespace shop::bindery {

double entry_number(std::string_view text) {
  // The estimate programs read a typed value one way; an entry too large for any field counts
  // as no number here.
  const double value = estimating::typed_value(text);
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
