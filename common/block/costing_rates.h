#pragma once
// The job costing program's longer shared block: after the 124 bytes of the common slots come
// the shop's rate, factor and price tables, which the starting menu fills and the job costing
// reads (it may set sheets_per_inventory_unit to 0 when the paper inventory cannot be kept).
// The block is 4,408 bytes; bytes of the extension not named here are carried unchanged.
//
// Offsets are bytes from the start of the block; "single" a 4-byte, "integer" a 2-byte number:
//   124 + 4i           hourly_rates[i]               i = 0-51, the rate index (rate_index below)
//   332 + 4i           cost_factors[i]               a line's cost is multiplied by it
//   540 + 4i           price_factors[i]              turns a line's cost into its price
//   2552 + 4(a+7b+28c) camera item n = 18(a-1) + 6(b-1) + c  (camera a 1-6, b 1-3, c 1-6)
//   3416 + 4(p+11k)    plate price of kind k (1-3) on press p (0-10)
//   3592 + 4p          mask rate of press p (0-10)
//   3658 + 2k          black ink k (1-4), integer
//   3668 + 2k          colour ink k (1-6), integer
//   3748               varnish
//   3876 + 4(b+5c+60)  mask material m = 6(b-1) + c (item 135 + m; b 1-4, c 1-6)
//   4304               price_column (1-5)
//   4308               sheets_per_inventory_unit (0 or less: no paper inventory)
//   4312 + 4k          mask kind factor k (1-4)
// Press 0 is a part without a press: its mask rate and plate prices are real entries of the
// tables (the masks and plates of a part's missing second press are priced with them).
#include <array>
#include <cstddef>

namespace shop {

class CommonBlock;

// The index of the rates and factors: 1-45 the cost centres (1-11 preparation, 12-21 presses
// as press + 11, 22-45 bindery operations as operation + 21), then these. Index 0 is not used.
namespace rate_index {
constexpr int kCount = 52;
constexpr int kPaper = 46;
constexpr int kInks = 47;
constexpr int kOutsideWork = 48;
constexpr int kExtraCharges = 49;
constexpr int kDelivery = 50;
constexpr int kStepAndRepeat = 51;
}  // namespace rate_index

namespace costing_block {
constexpr int kCameraItems = 108;
constexpr int kLastPress = 10;  // presses 0-10 in the plate and mask tables
constexpr int kPlateKinds = 3;
constexpr int kMaskKinds = 4;
constexpr int kBlackInks = 4;
constexpr int kColourInks = 6;
constexpr int kMaskMaterials = 24;

constexpr std::size_t hourly_rate(int i) { return 124 + 4 * static_cast<std::size_t>(i); }
constexpr std::size_t cost_factor(int i) { return 332 + 4 * static_cast<std::size_t>(i); }
constexpr std::size_t price_factor(int i) { return 540 + 4 * static_cast<std::size_t>(i); }
// Camera item n (1-108): camera a, group b and place c within its 18 items.
constexpr std::size_t camera_item_price(int n) {
  const int a = (n - 1) / 18 + 1;
  const int b = (n - 1) % 18 / 6 + 1;
  const int c = (n - 1) % 6 + 1;
  return 2552 + 4 * static_cast<std::size_t>(a + 7 * b + 28 * c);
}
constexpr std::size_t plate_price(int press, int kind) {
  return 3416 + 4 * static_cast<std::size_t>(press + 11 * kind);
}
constexpr std::size_t mask_press_rate(int press) { return 3592 + 4 * static_cast<std::size_t>(press); }
constexpr std::size_t black_ink_price(int k) { return 3658 + 2 * static_cast<std::size_t>(k); }
constexpr std::size_t colour_ink_price(int k) { return 3668 + 2 * static_cast<std::size_t>(k); }
constexpr std::size_t kVarnishPrice = 3748;
// Mask material m (1-24), item 135 + m.
constexpr std::size_t mask_material_price(int m) {
  const int b = (m - 1) / 6 + 1;
  const int c = (m - 1) % 6 + 1;
  return 3876 + 4 * static_cast<std::size_t>(b + 5 * c + 60);
}
constexpr std::size_t kPriceColumn = 4304;
constexpr std::size_t kSheetsPerInventoryUnit = 4308;
constexpr std::size_t mask_kind_factor(int k) { return 4312 + 4 * static_cast<std::size_t>(k); }
}  // namespace costing_block

// The tables as the job costing holds them, each indexed by its own numbers (index 0 unused
// where the numbers start at 1).
struct CostingRates {
  std::array<float, rate_index::kCount> hourly_rates{};
  std::array<float, rate_index::kCount> cost_factors{};
  std::array<float, rate_index::kCount> price_factors{};
  std::array<float, costing_block::kCameraItems + 1> camera_item_prices{};  // by item 1-108
  // plate_prices[press][kind], press 0-10, kind 1-3.
  std::array<std::array<float, costing_block::kPlateKinds + 1>, costing_block::kLastPress + 1>
      plate_prices{};
  std::array<float, costing_block::kLastPress + 1> mask_press_rates{};  // press 0-10
  std::array<int, costing_block::kBlackInks + 1> black_ink_prices{};
  std::array<int, costing_block::kColourInks + 1> colour_ink_prices{};
  float varnish_price = 0;
  std::array<float, costing_block::kMaskMaterials + 1> mask_material_prices{};  // by m 1-24
  float price_column = 0;
  float sheets_per_inventory_unit = 0;
  std::array<float, costing_block::kMaskKinds + 1> mask_kind_factors{};

  friend bool operator==(const CostingRates&, const CostingRates&) = default;
};

// The tables from the block (bytes the block does not hold read as 0).
CostingRates read_costing_rates(const CommonBlock& block);

// Stores the tables at their offsets; the extension grows to the whole 4,408-byte block and
// keeps every byte no table names. An ink price that does not fit a 2-byte integer raises
// ShopError err::kOverflow before anything changes.
void write_costing_rates(CommonBlock& block, const CostingRates& rates);

}  // namespace shop
