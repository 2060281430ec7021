/*
 * Sets the console's current colour pair and prints text in it or in its reverse. Both colours are
 * read from the shared block at each call and not kept here, and the reversed prints end through
 * use_normal_colours().
 */
#include "common/forms/colours.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/frame/field_editor.h"

namespace shop::forms {

namespace {

int foreground() { return common_block().foreground_colour(); }
int background() { return common_block().background_colour(); }

}  // namespace

void use_normal_colours() { console().screen().set_colors(foreground(), background()); }

void print_reversed(std::string_view text) {
  Screen& screen = console().screen();
  screen.set_colors(background(), foreground());
  screen.print(text);
  use_normal_colours();
}

void print_reversed_at(int row, int column, std::string_view text) {
  // The cursor is placed first, because print_reversed() prints wherever it stands.
  console().screen().locate(row, column);
  print_reversed(text);
}

void print_normal_at(int row, int column, std::string_view text) {
  use_normal_colours();
  console().screen().print_at(row, column, text);
}

void show_value_at(int row, int column, std::string_view text) {
  use_normal_colours();
  show_field_value(row, column, text);
}

}  // namespace shop::forms
