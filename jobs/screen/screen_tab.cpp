/*
 * Reads the row after any line break, so the column applies to the new row.
 */
#include "jobs/screen/screen_tab.h"

namespace shop {

void screen_tab(Screen& screen, int column) {
  if (column < screen.col()) screen.new_line();
  screen.locate(screen.row(), column);
}

}  // namespace shop
