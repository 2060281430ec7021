#pragma once
// Text that runs down the screen past its last row: the rows of a region move up one, the
// top one lost, and the region's bottom row is blank again, as the PC's screen scrolled under
// PRINT. The screen model itself never scrolls (screen.h); the lists and the console output
// that need it ask for it here.
#include "common/console/screen.h"

namespace shop {

// Rows first_row+1 .. last_row move up one; last_row is blanked in the current attribute.
void scroll_rows_up(Screen& screen, int first_row, int last_row);

// A line end within the region: the cursor to column 1 of the next row, or, on the region's
// last row, to column 1 of that row after the region has scrolled up one.
void new_line_scrolling(Screen& screen, int first_row, int last_row);

}  // namespace shop
