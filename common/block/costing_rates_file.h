#pragma once
// The shop's costing rates "COSTRATE.TXT" (table_path), from which the job costing program's
// longer block (costing_rates.h) is filled: by the "COST" menu before it starts the program, and
// by the program itself when it is started from the shell.
//
// One entry a line; "#" starts a comment, blank lines are skipped. Words are separated by
// blanks. A number in the first place of an indexed entry may be a range "FIRST-LAST", which
// gives every number of the range the same values.
//   rate INDEX HOURLY COST_FACTOR PRICE_FACTOR   rate index 1-51 (1-45 cost centres, 46 paper,
//                                                47 inks, 48 outside work, 49 extra charges,
//                                                50 delivery, 51 step and repeat)
//   camera_item ITEM PRICE                       items 1-108 (camera k: 18(k - 1) + 1 to 18k)
//   plate PRESS KIND PRICE                       press 0-10 (0: no press), kind 1-3
//   mask_rate PRESS RATE                         press 0-10
//   mask_kind_factor KIND FACTOR                 kind 1-4
//   mask_material M PRICE                        mask material 1-24 (item 135 + M)
//   black_ink K PRICE                            black ink 1-4, a whole number
//   colour_ink K PRICE                           colour ink 1-6, a whole number
//   varnish PRICE
//   price_column N                               1-5
//   sheets_per_inventory_unit N                  0: no paper inventory
// Anything not named stays 0. A later line for the same value replaces an earlier one.
#include <optional>
#include <string>

#include "common/block/costing_rates.h"

namespace shop {

constexpr const char* kCostingRatesFileName = "COSTRATE.TXT";

struct RatesReading {
  CostingRates rates;
  std::string error;  // "LINE 7: ..." when the text is not a rates file; empty otherwise
};

RatesReading parse_costing_rates(const std::string& text);

// Reads table_path + "COSTRATE.TXT" (any letter case) into the shared block. Returns the
// message to show when it cannot (no file, or a line that is not an entry); empty on success.
std::string fill_block_from_costing_rates();

}  // namespace shop
