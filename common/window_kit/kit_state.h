#pragma once
// The window kit's own state and drawing helpers, shared by its source files (not for callers).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/console/screen.h"
#include "common/window_kit/window_kit.h"

namespace shop::wk_detail {

// A screen rectangle (counted from 1) with the cells that lay in it and the cursor, kept so a
// pop-up can put the screen back when it closes.
struct SavedArea {
  int left = 1, top = 1, right = 0, bottom = 0;
  std::vector<Cell> cells;
  int cursor_row = 1, cursor_col = 1;
  bool cursor_visible = true;

  static SavedArea save(int left, int top, int right, int bottom);
  void restore() const;
};

struct KitWindow {
  bool open = false;
  int left = 0, top = 0, right = 0, bottom = 0;
  int border_style = 0;
  std::uint8_t attribute = 0x07;
  bool saved = false;
  SavedArea under;
  int cursor_column = 0, cursor_row = 0;  // inside the window, from 0

  int frame() const { return border_style == 0 ? 0 : 1; }
  int inner_left() const { return left + frame(); }
  int inner_top() const { return top + frame(); }
  int inner_width() const { return right - left + 1 - 2 * frame(); }
  int inner_height() const { return bottom - top + 1 - 2 * frame(); }
};

struct PickList {
  bool defined = false;
  int column = 0, row = 0;  // frame corner inside the form's window
  int column_width = 1, height = 1, item_columns = 1;
  std::vector<std::string> items;
  std::uint8_t highlight_attribute = 0x70, frame_attribute = 0x07, item_attribute = 0x07;
  int border_style = 0;
  int highlighted = 0;  // from 0
  int top_row = 0;      // first list row shown
  bool shown = false;
  SavedArea under;
};

struct Form {
  bool begun = false;
  int window = 0;
  PickList list;
};

struct KitState {
  std::array<KitWindow, kWkMaxWindow + 1> windows;  // 1 to kWkMaxWindow used
  std::array<int, 16> options{};
  bool mono_mapping = false;
  int blink_setting = 0;
  Form form;
};

KitState& kit();

// A failing call: shows "Window Kit Error ** " with the code when option 2 is 1 (and waits for
// a key), then returns the code for the call to return.
int fail(int code);

// The open window of that number, or nullptr after fail() has reported why not.
KitWindow* open_window_or_fail(int window, int& code);

// An attribute as the kit draws it (mapped for a monochrome screen when that is set).
std::uint8_t kit_attribute(int attribute);
// Foreground and background exchanged, for highlights (intensity and bit 7 kept in place).
std::uint8_t reversed(std::uint8_t attribute);

// Fills the rectangle with blanks in the attribute and draws its frame (style 1 or 2; 0 none).
void draw_box(int left, int top, int right, int bottom, int border_style, std::uint8_t attr);
// Writes bytes at a screen place without moving the cursor, stopping at column `last_col`.
void put_text(int row, int col, const std::string& text, std::uint8_t attr, int last_col = 80);

bool valid_border_style(int style);

}  // namespace shop::wk_detail
