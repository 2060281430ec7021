/*
 * Ends a printed line, shifting the text area up cell by cell once the cursor is on the last row.
 */
#include "quotes/screen_lines.h"

namespace shop::quotes {

void end_line_scrolling(Screen& screen) {
  if (screen.row() < kLastTextRow) {
    screen.new_line();
    return;
  }
  // Runs top down, so each row is copied before it is overwritten.
  for (int row = 1; row < kLastTextRow; ++row) {
    for (int column = 1; column <= Screen::kCols; ++column) {
      screen.set_cell(row, column, screen.cell(row + 1, column));
    }
  }
  for (int column = 1; column <= Screen::kCols; ++column) {
    screen.set_cell(kLastTextRow, column, Cell{' ', screen.attribute()});
  }
  screen.locate(kLastTextRow, 1);
}

}  // namespace shop::quotes
