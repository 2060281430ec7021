/*
 * Draws the head of a screen from the top row down and ends with a line break.
 */
#include "common/forms/program_title.h"

#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/frame/screen_title.h"

namespace shop::forms {

void show_program_title(std::string_view title, int title_column, char rule) {
  Screen& screen = console().screen();
  const std::string& heading = common_block().firm_heading();
  screen.clear();
  screen.print_at(1, title_column, title);
  // Dividing by 2.0 keeps the half of an odd length: 25 characters give 12.5.
  screen.print_at(2, heading_column(heading.size() / 2.0), heading);
  if (rule != 0) screen.print_at(3, 1, std::string(79, rule));
  screen.new_line();
}

}  // namespace shop::forms
