#pragma once
// Lines on the screen are built left to right as on the printer: moving to a column left of the
// cursor first starts a new line.
#include "common/console/screen.h"

namespace shop {

// Moves the cursor to `column` of its row, or of the next row when the cursor already stands
// right of it.
void screen_tab(Screen& screen, int column);

}  // namespace shop
