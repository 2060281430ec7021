#pragma once
// The pieces the estimate programs' screens share beyond the kit's forms: the press-stock header
// of the paper, bindery and extra-charge screens, the grain note, and lengths shown in inches.
#include <string>
#include <string_view>

#include "estimating/estimate_part.h"

namespace shop::estimating {

// What the press-stock header shows of a part.
struct PressStockHeading {
  int part = 1;
  double final_quantity = 0;
  double final_size_first = 0;   // inches
  double final_size_second = 0;  // inches
  std::string paper_description;
  double stock_across = 0;  // inches
  double stock_with = 0;    // inches
  std::string job_description;
};

// The heading of a part as the estimate menu program holds it.
PressStockHeading press_stock_heading(const EstimatePart& part, int part_number);

// The head of the part's screens, four rows from top_row (3 under the screen title, 1 on a
// screen of its own): the part number and its paper reversed, the final quantity and the stock
// size, the final size and the first 15 characters of the job description, each half closed by
// "*" at columns 40 and 79; then 79 hyphens.
void show_press_stock_header(int top_row, const PressStockHeading& heading);

// The note that sheet sizes are given across the grain first (rows 16 to 19).
void show_grain_note();

// A length of 0 or more thousandths as inches, the fewest digits that say it ("20", "8.5",
// "17.375").
std::string inches_text(long thousandths);

// A length in thousandths as inches printed without a pattern, in free format: a blank before
// and after the digits (" 20 ", " 8.5 ").
std::string inches_number(long thousandths);

// A pattern-formatted length in thousandths ("##.###").
std::string inches_in_pattern(std::string_view pattern, long thousandths);

}  // namespace shop::estimating
