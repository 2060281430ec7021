/*
 * Shows a message for a number of seconds; show_message() sets the colours and clears, while
 * show_message_over() prints in whatever colours are current.
 */
#include "common/forms/message.h"

#include "common/console/console.h"
#include "common/forms/colours.h"

namespace shop::forms {

void show_message(int row, int column, std::string_view message, double seconds) {
  use_normal_colours();
  console().screen().clear();
  show_message_over(row, column, message, seconds);
}

void show_message_over(int row, int column, std::string_view message, double seconds) {
  console().screen().print_at(row, column, message);
  console().pause(seconds);
}

}  // namespace shop::forms
