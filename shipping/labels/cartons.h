#pragma once
// How a job's shipment goes into cartons: full cartons of the count per carton, and a last,
// partly filled one for the rest. Quantities and counts are rounded to whole pieces first.
#include <cstdint>

namespace shop::quentaro {

struct Cartons {
  std::int64_t full = 0;      // cartons of count_per_carton pieces
  std::int64_t rest = 0;      // pieces in the last, partly filled carton (0: none)
  std::int64_t per_carton = 0;
  std::int64_t boxes() const { return full + (rest > 0 ? 1 : 0); }
};

enum class CartonCheck {
  kLabels,     // at least one carton
  kNothing,    // nothing shipped (0 or a negative quantity): no label, nothing to say
  kNoCount,    // a quantity shipped but no count per carton above 0: the job is skipped
};

struct CartonPlan {
  CartonCheck check = CartonCheck::kNothing;
  Cartons cartons;
};

CartonPlan plan_cartons(double quantity_shipped, double count_per_carton);

}  // namespace shop::quentaro
