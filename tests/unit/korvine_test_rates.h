#pragma once
// The rates of one rate index for the job costing's tests.
#include "common/block/costing_rates.h"

namespace shop::testing {

inline void set_rate(CostingRates& rates, int index, float hourly, float cost_factor, float price_factor) {
  rates.hourly_rates[static_cast<std::size_t>(index)] = hourly;
  rates.cost_factors[static_cast<std::size_t>(index)] = cost_factor;
  rates.price_factors[static_cast<std::size_t>(index)] = price_factor;
}

}  // namespace shop::testing
