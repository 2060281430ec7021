/*
 * Converts typed values to whole units and returns nothing when the result would not fit, testing
 * the upper limit after rounding because the rounded number is what gets stored.
 */
#include "estimating/typed_number.h"

#include <cmath>

#include "common/records/encoding.h"

namespace shop::estimating {

std::optional<long> thousandths_from_inches(double inches) {
  // NaN would pass both range comparisons and reach the cast, so non-finite values are turned away
  // first.
  if (!std::isfinite(inches) || inches < 0) return std::nullopt;
  const double thousandths = scale_and_round(inches, 1000);
  if (thousandths > 65535) return std::nullopt;
  return static_cast<long>(thousandths);
}

std::optional<int> hundredths_from_inches(double inches) {
  if (!std::isfinite(inches) || inches < 0) return std::nullopt;
  const double hundredths = scale_and_round(inches, 100);
  if (hundredths > 32767) return std::nullopt;
  return static_cast<int>(hundredths);
}

std::optional<int> whole_count(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = round_half_even(value);
  // The sign is tested after rounding: -0.4 counts as 0, 2.5 as 2, and 32767.5 rounds to 32768 and
  // is refused.
  if (rounded < 0 || rounded > 32767) return std::nullopt;
  return static_cast<int>(rounded);
}

}  // namespace shop::estimating
