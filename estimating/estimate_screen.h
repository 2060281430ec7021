#pragma once
// The pieces the estimate menu program's screens share: text in reversed colours, the prompt
// lines of row 23, the press-stock header of the paper screens and the grain note.
#include <string>
#include <string_view>

#include "estimating/estimate_part.h"

namespace shop::estimating {

// Prints at the cursor in the shared colours reversed (the background as foreground on the
// foreground as background), then goes back to the shared colours.
void print_reversed(std::string_view text);
void print_reversed_at(int row, int column, std::string_view text);

// Row 23 blanked, then "<ENTER>=NO CHANGE" at column 32; the cursor after column 79.
void show_no_change_hint();
// Row 23 blank to column 79; the cursor at its start.
void clear_prompt_line();
// Row 23 blanked, then "  NUMBER = CHANGE, <ENTER>=NEXT, <F5>=PREVIOUS----->" at column 1; the
// cursor after it.
void show_change_prompt();
// Row 23 blanked, then the prompt at column 1; the cursor after it.
void show_prompt(std::string_view prompt);

// The head of every paper screen, drawn under the screen title (rows 3 to 6): the part number,
// its final quantity and size, the stock description and size, its job description.
void show_press_stock_header(const EstimatePart& part, int part_number);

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
