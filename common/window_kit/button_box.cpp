// Modal button boxes: a message and one to three buttons, centred on the screen.
#include <algorithm>
#include <cctype>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/format/between_blanks.h"
#include "common/window_kit/kit_state.h"
#include "common/window_kit/window_kit.h"

namespace shop {

namespace {

constexpr int kButtonGap = 2;  // blanks between two buttons

// The message broken at blanks into lines of at most `width` characters (a word longer than a
// line is cut).
std::vector<std::string> wrap(const std::string& message, int width) {
  // A blank just past a full line still counts as a break, so with width 8 "Save the file now"
  // gives "Save the" and "file now". An empty message gives one empty line. The width must be at
  // least 1, or the loop would not shorten the rest.
  std::vector<std::string> lines;
  std::string rest = message;
  while (static_cast<int>(rest.size()) > width) {
    std::size_t cut = rest.rfind(' ', static_cast<std::size_t>(width));
    // A blank at index 0 is no use as a break, since it would give an empty line, so the text is
    // cut at the full width instead.
    if (cut == std::string::npos || cut == 0) cut = static_cast<std::size_t>(width);
    lines.push_back(rest.substr(0, cut));
    rest = rest.substr(cut);
    // Drops only the blank at the break; further blanks stay and begin the next line.
    if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  }
  lines.push_back(rest);
  return lines;
}

// Both the width count and the drawing use this text, so the buttons land in the columns reckoned
// for them.
std::string label(const std::string& button) { return between_blanks(button); }

// The button chosen by a letter: the only button whose text begins with it, else -1.
int button_for_letter(const std::vector<std::string>& buttons, int key) {
  // The range test comes first because isalnum takes only unsigned char values and special keys
  // have larger codes (Shift+Tab is 3840). Digits are accepted as well as letters.
  if (key < 32 || key > 126 || !std::isalnum(key)) return -1;
  int found = -1;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (!buttons[i].empty() &&
        std::toupper(static_cast<unsigned char>(buttons[i][0])) == std::toupper(key)) {
      // A second match makes the key ambiguous: with "Save", "Skip" and "Cancel", S gives -1 and C
      // gives 2.
      if (found >= 0) return -1;
      found = i;
    }
  }
  return found;
}

// Arguments are refused before the box touches the screen. The result is a button number, so an
// error code is not returned; it shows only through fail().
int run_button_box(const std::vector<std::string>& buttons, int border_style,
                   int button_attribute, const std::string& message, int first_button, int width,
                   int box_attribute) {
  if (!wk_detail::valid_border_style(border_style)) {
    wk_detail::fail(wk_error::kBadArgument);
    return kWkNoChoice;
  }
  const int count = static_cast<int>(buttons.size());
  // Three labels of 6, 4 and 8 cells need 2 * 2 + 18 = 22 columns, so their box is at least 26
  // wide with a frame.
  int buttons_width = kButtonGap * (count - 1);
  for (const auto& b : buttons) buttons_width += static_cast<int>(label(b).size());
  const int frame = border_style == 0 ? 0 : 1;
  // One blank inside the frame on either side of the buttons and the message.
  width = std::max(width, buttons_width + 2 * frame + 2);
  if (width > Screen::kCols) {
    wk_detail::fail(wk_error::kBadArgument);
    return kWkNoChoice;
  }
  const int text_width = width - 2 * frame - 2;
  std::vector<std::string> lines = wrap(message, text_width);
  // The 4 rows are the buttons' row and three blank ones. With a frame, 25 - 2 - 4 = 19 message
  // lines fit; lines past that are dropped so the box stays on the screen.
  const int max_lines = Screen::kRows - 2 * frame - 4;
  if (static_cast<int>(lines.size()) > max_lines) lines.resize(max_lines);
  // Frame, blank, message lines, blank, buttons, blank, frame.
  const int height = static_cast<int>(lines.size()) + 4 + 2 * frame;
  // A box 26 wide and 7 high covers columns 28 to 53 and rows 10 to 16.
  const int left = (Screen::kCols - width) / 2 + 1;
  const int top = (Screen::kRows - height) / 2 + 1;
  const int right = left + width - 1;
  const int bottom = top + height - 1;

  const std::uint8_t box_attr = wk_detail::kit_attribute(box_attribute);
  const std::uint8_t button_attr = wk_detail::kit_attribute(button_attribute);
  // Must come before draw_box, which overwrites these cells; the cursor is kept with them.
  const wk_detail::SavedArea under = wk_detail::SavedArea::save(left, top, right, bottom);
  wk_detail::draw_box(left, top, right, bottom, border_style, box_attr);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int col = left + (width - static_cast<int>(lines[i].size())) / 2;
    wk_detail::put_text(top + frame + 1 + static_cast<int>(i), col, lines[i], box_attr);
  }
  const int button_row = bottom - frame - 1;
  const int buttons_left = left + (width - buttons_width) / 2;

  int highlighted = (first_button >= 1 && first_button <= count) ? first_button - 1 : 0;
  int choice = kWkNoChoice;
  for (;;) {
    int col = buttons_left;
    int highlighted_col = col;
    // All buttons are drawn again on each pass, which also takes the highlight off the one just
    // left.
    for (int i = 0; i < count; ++i) {
      const std::string shown = label(buttons[i]);
      if (i == highlighted) highlighted_col = col;
      wk_detail::put_text(button_row, col, shown,
                          i == highlighted ? wk_detail::reversed(button_attr) : button_attr);
      col += static_cast<int>(shown.size()) + kButtonGap;
    }
    console().screen().locate(button_row, highlighted_col + 1);
    const int key = console().read_key();
    if (key == keys::kEsc) break;
    if (key == keys::kEnter) {
      choice = highlighted + 1;
      break;
    }
    if (key == keys::kTab || key == keys::kRight || key == keys::kDown) {
      highlighted = (highlighted + 1) % count;
    } else if (key == keys::kLeft || key == keys::kUp || key == kWkShiftTabKey) {
      // Adding count first keeps the remainder from going negative: from the first of 3 buttons,
      // (0 + 3 - 1) % 3 = 2, the last.
      highlighted = (highlighted + count - 1) % count;
    } else if (const int by_letter = button_for_letter(buttons, key); by_letter >= 0) {
      choice = by_letter + 1;
      break;
    }
  }
  // ESC, ENTER and a letter all leave the loop by break, so the screen is put back on each way
  // out.
  under.restore();
  return choice;
}

}  // namespace

int wk_button_box_1(const std::string& button, int border_style, int button_attribute,
                    const std::string& message, int first_button, int width, int box_attribute) {
  // The number returned is the button's place in this list, so the order of the arguments decides
  // it.
  return run_button_box({button}, border_style, button_attribute, message, first_button, width,
                        box_attribute);
}

int wk_button_box_2(const std::string& button_1, const std::string& button_2, int border_style,
                    int button_attribute, const std::string& title, int first_button, int width,
                    int box_attribute) {
  return run_button_box({button_1, button_2}, border_style, button_attribute, title,
                        first_button, width, box_attribute);
}

int wk_button_box_3(const std::string& button_1, const std::string& button_2,
                    const std::string& button_3, int border_style, int button_attribute,
                    const std::string& title, int first_button, int width, int box_attribute) {
  return run_button_box({button_1, button_2, button_3}, border_style, button_attribute, title,
                        first_button, width, box_attribute);
}

}  // namespace shop
