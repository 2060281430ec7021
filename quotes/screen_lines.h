#pragma once
// Lines written one below the other, as the shop's programs printed them: at the foot of the
// text area (row 24) the screen moves up a line instead of writing over the last one.
#include "common/console/screen.h"

namespace shop::quotes {

// The last row that lines run down to; row 25 stays out of it.
constexpr int kLastTextRow = 24;

// Ends the line: the cursor to column 1 of the next row; from row 24 rows 2-24 move up to 1-23,
// row 24 is blanked in the current colours and the cursor stays on it.
void end_line_scrolling(Screen& screen);

}  // namespace shop::quotes
