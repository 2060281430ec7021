#pragma once
// The pricing of a posted job part: each costing line's cost and price with the rates of its
// rate index (R hourly rate, C cost factor, F price factor), H the line's hours to date
// (straight time and overtime), the cost of its posted hours entries already in line_cost, and
// every price taken times (1 - discount / 100):
//   1-11      cost = (hours cost + actual materials + R x H) x C, price = cost x F
//   12, 13    with a press: cost = (hours cost + R x H) x C, price = cost x F
//   12        plus the paper: actual materials x C of 46 x the paper factor (paper_cost.h)
//   13        plus the inks: cost + actual materials x C of 47, price + that x F of 47
//   14-25     with an operation in the slot: as 1-11
//   26-28     cost = actual materials x C (48, 49, 50), price = cost x F
//   29        cost = (H x R of 51 + hours cost) x C of 51, price = cost x F of 51; then added
//             to line 11 (step and repeat is billed with the plates)
// A line without its press or operation has no price. The adjusted price is the sum of the
// prices of lines 1 to 28, each rounded to whole cents, a half cent upward.
#include "common/block/costing_rates.h"
#include "jobs/korvine/costing_tables.h"

namespace shop::korvine {

// Prices every line of the part with the paper at `paper_factor`; returns the adjusted price.
double price_lines(CostingPart& part, const CostingRates& rates, float paper_factor);

// The sum of the line prices of lines 1-28 in whole cents (INT(price x 100 + 0.5) each), in
// dollars.
double adjusted_price_of(const CostingPart& part);

}  // namespace shop::korvine
