/*
 * Reads keys one at a time into a string and redraws that string from its starting cell after each
 * change, so the text and the screen agree. The starting cell is taken from the cursor once, on
 * entry.
 */
#include "common/forms/echo_line.h"

#include <algorithm>

#include "common/console/console.h"
#include "common/console/keys.h"

namespace shop::forms {

std::string read_echo_line(std::size_t max_length) {
  Screen& screen = console().screen();
  const int row = screen.row();
  const int column = screen.col();
  // The cursor stays on the row after the last character.
  const std::size_t room = static_cast<std::size_t>(std::max(0, Screen::kCols - column));
  const std::size_t length = std::min(max_length, room);
  std::string line;
  const auto show = [&](std::size_t blanks) {
    screen.print_at(row, column, line + std::string(blanks, ' '));
    screen.locate(row, column + static_cast<int>(line.size()));
  };
  for (;;) {
    const int key = console().read_key();
    if (key == keys::kEnter) return line;
    if (key == keys::kEsc) {
      // Taken before the clear, because show() needs the old length: after "12" and ESC the line
      // is empty, and show(2) prints two blanks over the old characters.
      const std::size_t typed = line.size();
      line.clear();
      show(typed);
    } else if (key == keys::kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      show(1);
    } else if (!keys::is_extended(key) && key >= 32 && key < 255 && line.size() < length) {
      line.push_back(static_cast<char>(key));
      show(0);
    }
  }
}

}  // namespace shop::forms
