#include "common/records/operation_code.h"

#include <cmath>

namespace shop {

namespace {

// Beyond this no code means anything, and the hundredths still fit comfortably.
constexpr double kLargestCode = 1e12;

// Division and remainder rounding down, as INT does for negative values too.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
std::int64_t floor_mod(std::int64_t a, std::int64_t b) { return a - b * floor_div(a, b); }

}  // namespace

OperationCode::OperationCode(double code) {
  if (!std::isfinite(code) || std::fabs(code) > kLargestCode) return;
  valid_ = true;
  hundredths_ = std::llround(code * 100.0);
}

std::int64_t OperationCode::integer_part() const { return floor_div(hundredths_, 100); }

int OperationCode::tenths_digit() const { return static_cast<int>(floor_mod(hundredths_, 100) / 10); }

int OperationCode::hundredths_digit() const { return static_cast<int>(floor_mod(hundredths_, 10)); }

HoursKind OperationCode::hours_kind() const {
  switch (hundredths_digit()) {
    case 1:
      return HoursKind::kMakeready;
    case 2:
      return HoursKind::kWashup;
    default:
      return HoursKind::kRunTime;
  }
}

int OperationCode::item() const {
  if (!valid_) return 0;
  const std::int64_t i = integer_part();
  return i >= material_item::kFirst && i <= material_item::kLast ? static_cast<int>(i) : 0;
}

}  // namespace shop
