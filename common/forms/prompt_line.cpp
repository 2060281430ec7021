/*
 * Readies a prompt row or a place on the screen and leaves the cursor where edit_field() is to
 * begin its field.
 */
#include "common/forms/prompt_line.h"

#include <string>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/forms/colours.h"

namespace shop::forms {

void clear_prompt_line(int row) {
  use_normal_colours();
  Screen& screen = console().screen();
  screen.print_at(row, 1, std::string(79, ' '));
  screen.locate(row, 1);
}

void show_prompt(const Prompt& prompt) {
  clear_prompt_line(prompt.row);
  console().screen().print_at(prompt.row, prompt.column, prompt.text);
}

// A negative width makes the field numeric: -6 takes up to six characters, commas counted. A width
// of 0 is taken as 1.
FieldEntry ask(const Prompt& prompt, int width) {
  show_prompt(prompt);
  return edit_field(width);
}

FieldEntry enter_at(int row, int column, int width) {
  use_normal_colours();
  console().screen().locate(row, column);
  return edit_field(width);
}

bool escaped(const FieldEntry& entry) { return entry.key == keys::kEsc; }

}  // namespace shop::forms
