#include "shipping/labels/cartons.h"

#include <algorithm>
#include <cmath>

namespace shop::quentaro {

namespace {

// Whole pieces; a value no quantity can have (not a number, or beyond a billion pieces many
// times over) is held at the bound so that the arithmetic stays whole.
std::int64_t whole_pieces(double value) {
  constexpr double kBound = 1e15;
  if (std::isnan(value)) return 0;
  return std::llround(std::clamp(value, -kBound, kBound));
}

}  // namespace

CartonPlan plan_cartons(double quantity_shipped, double count_per_carton) {
  const std::int64_t quantity = whole_pieces(quantity_shipped);
  const std::int64_t count = whole_pieces(count_per_carton);
  if (quantity <= 0) return {CartonCheck::kNothing, {}};
  if (count <= 0) return {CartonCheck::kNoCount, {}};
  return {CartonCheck::kLabels, {quantity / count, quantity % count, count}};
}

}  // namespace shop::quentaro
