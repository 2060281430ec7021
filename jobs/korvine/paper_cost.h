#pragma once
// What the paper of a job part is priced at, and what its bill takes out of the paper inventory.
//
// The paper factor turns the paper's cost (line 12's actual materials, A) into its price. It is
// the block's price factor of the paper (rate index 46) unless the inventory gives one: the part's
// item found, its base factor f is
//   - without a price code: the item's price in the block's price_column / the item's cost (0
//     when the cost is 0 or less),
//   - with a price code: the percentage of price_column in the price code's record / 100 + 1
//     (0 when the code is not in the price code file);
// and when f is above 0 the largest percentage among the item's quantity breaks that lie below
// the units used is taken off it. The units used are A / (P x sheets per unit) x 1,000, P the
// stock's price per 1,000 sheets; with no price (P of 0 or less) there are no units and no break
// applies. An f of 0 or less gives way to the block's factor.
//
// The bill's usage, with E line 12's estimated materials, S the sheets used but not billed and
// u the sheets per inventory unit: the item's quantity 4 less E / (P x u) x 1,000 and its
// quantity 3 less the units used (A x 1,000 / P + S) / u; the month of the run in "CURRENT.INV"
// adds the units used, the cost A + S x P / 1,000 and the amount billed at the inventory's own
// factor. A part whose stock has no price posts no usage: there are no units to count.
#include <optional>

#include "common/block/costing_rates.h"
#include "jobs/korvine/costing_tables.h"
#include "jobs/korvine/paper_inventory.h"

namespace shop::korvine {

struct PaperFactor {
  float factor = 0;            // what the paper is priced at
  float inventory_factor = 0;  // the inventory's own factor, 0 when it gave none
  friend bool operator==(const PaperFactor&, const PaperFactor&) = default;
};

// The item's base factor for the price column (1-5; any other column has no price: 0).
float inventory_base_factor(const InventoryItemRecord& item, float price_column, PaperInventory& inventory);

// The factor less the largest break percentage whose quantity lies below the units used.
float take_quantity_breaks(float factor, const InventoryItemRecord& item, double units_used);

PaperFactor paper_factor(const CostingPart& part, const CostingRates& rates, PaperInventory& inventory,
                         const std::optional<FoundItem>& item);

// The bill's usage of the found item; nothing when the stock has no price per 1,000 sheets.
void post_paper_usage(PaperInventory& inventory, FoundItem& found, const CostingPart& part,
                      float unbilled_sheets, const CostingRates& rates, float inventory_factor);

}  // namespace shop::korvine
