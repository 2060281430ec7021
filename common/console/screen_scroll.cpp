/*
 * Scrolls a region by copying cells within the screen model, also when a line end falls on its
 * last row.
 */
#include "common/console/screen_scroll.h"

namespace shop {

void scroll_rows_up(Screen& screen, int first_row, int last_row) {
  // From the top down, so that a row is copied up before it is overwritten.
  for (int row = first_row; row < last_row; ++row) {
    for (int col = 1; col <= Screen::kCols; ++col) {
      screen.set_cell(row, col, screen.cell(row + 1, col));
    }
  }
  for (int col = 1; col <= Screen::kCols; ++col) {
    screen.set_cell(last_row, col, Cell{' ', screen.attribute()});
  }
}

void new_line_scrolling(Screen& screen, int first_row, int last_row) {
  if (screen.row() >= last_row) {
    scroll_rows_up(screen, first_row, last_row);
    screen.locate(last_row, 1);
  } else {
    screen.new_line();
  }
}

}  // namespace shop
