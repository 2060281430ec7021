/*
 * Moves the costing tables between a CostingRates and the block's extension bytes. A single walk
 * pairs each value with its offset, and the callbacks passed to it decide whether the values are
 * read, checked or written, so reading and writing cannot drift apart. A table value added to the
 * walk is therefore covered by all three uses.
 */
#include "common/block/costing_rates.h"

#include "common/block/common_block.h"
#include "common/records/encoding.h"

namespace shop {

namespace {

namespace b = costing_block;

// Every value of the tables with its offset, for the read and the write alike: single(offset,
// value) for the 4-byte numbers, integer(offset, value) for the 2-byte ones.
template <class Rates, class Single, class Integer>
void each_value(Rates& rates, Single single, Integer integer) {
  // Starts at 0, so the unused index 0 is carried too, at offsets 124, 332 and 540.
  for (int i = 0; i < rate_index::kCount; ++i) {
    single(b::hourly_rate(i), rates.hourly_rates[i]);
    single(b::cost_factor(i), rates.cost_factors[i]);
    single(b::price_factor(i), rates.price_factors[i]);
  }
  // Item 20 is camera 2, group 1, place 2, which gives 2552 + 4 * (2 + 7 + 56) = 2812.
  for (int n = 1; n <= b::kCameraItems; ++n) single(b::camera_item_price(n), rates.camera_item_prices[n]);
  for (int p = 0; p <= b::kLastPress; ++p) {
    for (int k = 1; k <= b::kPlateKinds; ++k) single(b::plate_price(p, k), rates.plate_prices[p][k]);
    single(b::mask_press_rate(p), rates.mask_press_rates[p]);
  }
  for (int k = 1; k <= b::kBlackInks; ++k) integer(b::black_ink_price(k), rates.black_ink_prices[k]);
  for (int k = 1; k <= b::kColourInks; ++k) integer(b::colour_ink_price(k), rates.colour_ink_prices[k]);
  single(b::kVarnishPrice, rates.varnish_price);
  for (int m = 1; m <= b::kMaskMaterials; ++m) {
    single(b::mask_material_price(m), rates.mask_material_prices[m]);
  }
  single(b::kPriceColumn, rates.price_column);
  single(b::kSheetsPerInventoryUnit, rates.sheets_per_inventory_unit);
  for (int k = 1; k <= b::kMaskKinds; ++k) single(b::mask_kind_factor(k), rates.mask_kind_factors[k]);
}

}  // namespace

CostingRates read_costing_rates(const CommonBlock& block) {
  CostingRates rates;
  // The rates are not const here, so the callbacks receive references they can assign through.
  each_value(
      rates, [&](std::size_t at, float& value) { value = block.extension_single(at); },
      [&](std::size_t at, int& value) { value = block.extension_integer(at); });
  return rates;
}

void write_costing_rates(CommonBlock& block, const CostingRates& rates) {
  // Every integer is checked before the first byte changes.
  each_value(rates, [](std::size_t, const float&) {}, [](std::size_t, const int& value) { to_int16(value); });
  // 4408 - 124 = 4284 bytes. A longer extension is not cut, and the bytes beyond the last factor,
  // which ends at offset 4332, are left as they are.
  constexpr std::size_t kExtensionBytes = CommonBlock::kCostingBlockBytes - CommonBlock::kExtensionOffset;
  if (block.extension().size() < kExtensionBytes) block.extension().resize(kExtensionBytes, 0);
  each_value(
      rates, [&](std::size_t at, const float& value) { block.set_extension_single(at, value); },
      [&](std::size_t at, const int& value) { block.set_extension_integer(at, to_int16(value)); });
}

}  // namespace shop
