// The shop's costing rates ("COSTRATE.TXT", the input as text) as the "COST" menu reads them into
// the job costing's block: a text it takes holds only numbers a single can hold, and the block
// gives back exactly the rates written into it.
#include <cmath>
#include <limits>

#include "common/block/common_block.h"
#include "common/block/costing_rates_file.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

bool fits_a_single(float value) {
  return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

template <class Values>
bool all_fit(const Values& values) {
  for (float value : values) {
    if (!fits_a_single(value)) return false;
  }
  return true;
}

}  // namespace

SHOP_FUZZ_TARGET(costing_rates) {
  using namespace shop;
  const RatesReading reading = parse_costing_rates(fuzz::text_of(input));
  if (!reading.error.empty()) {
    fuzz::require(reading.error.rfind("LINE ", 0) == 0, "a fault that names no line");
    return;
  }
  const CostingRates& rates = reading.rates;
  bool plates_fit = true;
  for (const auto& press : rates.plate_prices) plates_fit = plates_fit && all_fit(press);
  fuzz::require(all_fit(rates.hourly_rates) && all_fit(rates.cost_factors) && all_fit(rates.price_factors) &&
                    all_fit(rates.camera_item_prices) && plates_fit && all_fit(rates.mask_press_rates) &&
                    all_fit(rates.mask_material_prices) && all_fit(rates.mask_kind_factors) &&
                    fits_a_single(rates.varnish_price) && fits_a_single(rates.sheets_per_inventory_unit),
                "a rate taken that is no single");
  fuzz::require(rates.price_column == 0 || (rates.price_column >= 1 && rates.price_column <= 5),
                "a price column other than 1-5");

  CommonBlock block;
  write_costing_rates(block, rates);
  fuzz::require(read_costing_rates(block) == rates, "the block does not give back the rates written");
}
