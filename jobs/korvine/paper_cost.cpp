/*
 * Works out the factor that prices a part's paper and posts the paper a bill consumes.
 * paper_factor takes the item's base factor, lowers it by the quantity breaks and falls back on
 * the standard factor if nothing above 0 remains. post_paper_usage then changes the item's
 * quantities and the month's usage record, both under the item's record number.
 */
#include "jobs/korvine/paper_cost.h"

#include <cmath>

#include "common/records/record_table_io.h"

namespace shop::korvine {

namespace {

namespace line = costing_line;

// The price column 1-5 of the block, or 0 for any other.
int price_column_of(float price_column) {
  // Rounds to the nearest column, so 2.4 is column 2; 0.4 and 5.5 fall outside and give 0.
  const long column = std::lround(price_column);
  return column >= 1 && column <= kPriceColumns ? static_cast<int>(column) : 0;
}

// The units of the inventory that `amount` of paper at the stock's price comes to.
double units_of(double amount, float stock_price, float sheets_per_unit) {
  // The price is per 1,000 sheets: 50.00 of paper at 20.00 with 500 sheets a unit is 50 / 10,000 x
  // 1,000 = 5 units. Price and sheets are divisors, so callers test the price first.
  return amount / (static_cast<double>(stock_price) * sheets_per_unit) * 1000.0;
}

}  // namespace

float inventory_base_factor(const InventoryItemRecord& item, float price_column, PaperInventory& inventory) {
  const int column = price_column_of(price_column);
  if (column == 0) return 0;
  if (item.price_code == 0) {
    return item.cost > 0 ? static_cast<float>(item.prices[static_cast<std::size_t>(column)] / item.cost) : 0.0f;
  }
  const std::vector<int>& codes = inventory.price_code_table;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] != item.price_code) continue;
    // Entry i of the code table came from record i + 2, as record 1 is the header. A percentage of
    // 25 gives the factor 1.25.
    inventory.price_codes->read(static_cast<std::int64_t>(i) + 2);
    return static_cast<float>(inventory.price_codes->get(price_code::percent(column))) / 100.0f + 1.0f;
  }
  return 0;
}

float take_quantity_breaks(float factor, const InventoryItemRecord& item, double units_used) {
  int percent = 0;
  for (const QuantityBreak& b : item.breaks) {
    // Breaks need not be in order, since the largest percentage wins. A quantity equal to the
    // units used does not count: with breaks of 5% at 10 and 10% at 50, 50 units take 5% and 51
    // take 10%.
    if (b.percent > 0 && b.quantity < units_used && b.percent > percent) percent = b.percent;
  }
  return (1.0f - static_cast<float>(percent) / 100.0f) * factor;
}

PaperFactor paper_factor(const CostingPart& part, const CostingRates& rates, PaperInventory& inventory,
                         const std::optional<FoundItem>& item) {
  const float standard = rates.price_factors[rate_index::kPaper];
  if (!item) return {standard, 0};
  float f = inventory_base_factor(item->item, rates.price_column, inventory);
  if (f > 0 && part.stock_price > 0) {
    const double units =
        units_of(part.line(line::kFirstPress).actual_materials, part.stock_price, rates.sheets_per_inventory_unit);
    f = take_quantity_breaks(f, item->item, units);
  }
  // Tested again because a break of 100% or more brings the factor down to 0 or below.
  if (f > 0) return {f, f};
  return {standard, 0};
}

void post_paper_usage(PaperInventory& inventory, FoundItem& found, const CostingPart& part,
                      float unbilled_sheets, const CostingRates& rates, float inventory_factor) {
  const float price = part.stock_price;
  if (!(price > 0)) return;
  const CostingLine& paper = part.line(line::kFirstPress);
  // A divisor that must not be 0; costing_start opens the inventory only for a rate above 0, and
  // an item is found only while it is on.
  const double per_unit = rates.sheets_per_inventory_unit;
  // With 50.00 of paper at 20.00, 100 unbilled sheets and 500 sheets a unit: (2,500 + 100) / 500 =
  // 5.2 units.
  const double units_used = (paper.actual_materials * 1000.0 / price + unbilled_sheets) / per_unit;

  InventoryItemRecord& item = found.item;
  item.quantities[inventory_quantity::kAllowedToEstimates] -= units_of(paper.estimated_materials, price, rates.sheets_per_inventory_unit);
  item.quantities[inventory_quantity::kOnHand] -= units_used;
  save_record(*inventory.items, found.record_number, kItemQuantitiesTable, item);

  RecordFile& usage_file = *inventory.usage;
  usage_file.read(found.record_number);
  // A view into the record buffer, not a copy: saving into it changes this month alone, and the
  // write below puts back the whole record. March starts at byte 112.
  const auto section =
      usage_file.buffer().subspan(monthly_usage::section_offset(inventory.month), monthly_usage::kSectionWidth);
  MonthlyUsage usage;
  kMonthlyUsageTable.load(section, usage);
  const float discount = part.discount_factor();
  usage.units_used += units_used;
  usage.paper_cost += paper.actual_materials + unbilled_sheets * static_cast<double>(price) / 1000.0;
  // Unbilled sheets count in the units and the cost but not here; an inventory factor of 0 adds
  // nothing.
  usage.amount_billed +=
      static_cast<double>(discount * paper.actual_materials * rates.cost_factors[rate_index::kPaper] * inventory_factor);
  kMonthlyUsageTable.save(usage, section);
  usage_file.write(found.record_number);
}

}  // namespace shop::korvine
