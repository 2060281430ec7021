/*
 * Draws the kit's boxes, texts and error line cell by cell into the console's screen model, and
 * gives the kit's calls their one shared state, which lives in the runtime. A call that names a
 * window gets it through open_window_or_fail, which sends a refusal through fail() and hands back
 * the code to return. Pop-ups save the rectangle they will cover, draw over it and restore it on
 * closing. Areas that overlap must therefore be restored in the reverse order of saving.
 */
#include "common/window_kit/kit_state.h"

#include <algorithm>

#include "common/console/console.h"
#include "common/runtime/runtime.h"
#include "common/window_kit/window_kit.h"

namespace shop::wk_detail {

namespace {

struct FrameChars {
  std::uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};
constexpr FrameChars kSingle = {218, 191, 192, 217, 196, 179};
constexpr FrameChars kDouble = {201, 187, 200, 188, 205, 186};

// How the error line looks: bright white on red, on the bottom row.
constexpr std::uint8_t kErrorAttribute = 0x4F;
constexpr int kErrorRow = 25;

}  // namespace

KitState& kit() { return runtime().window_kit; }

SavedArea SavedArea::save(int left, int top, int right, int bottom) {
  Screen& screen = console().screen();
  SavedArea area;
  area.left = left;
  area.top = top;
  area.right = right;
  area.bottom = bottom;
  // Cells are kept row by row from the left; restore() walks them in the same order and must
  // change along with this.
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) area.cells.push_back(screen.cell(r, c));
  }
  area.cursor_row = screen.row();
  area.cursor_col = screen.col();
  area.cursor_visible = screen.cursor_visible();
  return area;
}

void SavedArea::restore() const {
  Screen& screen = console().screen();
  std::size_t i = 0;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      if (i < cells.size()) screen.set_cell(r, c, cells[i++]);
    }
  }
  // The cursor goes back to where it was at the save, so any move made since then is lost.
  screen.locate(cursor_row, cursor_col);
  screen.set_cursor_visible(cursor_visible);
}

int fail(int code) {
  if (kit().options[kWkOptionShowErrors] == 1) {
    // Saved before the row is overwritten; the key that ends the wait is thrown away.
    SavedArea line = SavedArea::save(1, kErrorRow, Screen::kCols, kErrorRow);
    std::string message = "Window Kit Error ** " + std::to_string(code);
    for (int c = 1; c <= Screen::kCols; ++c) {
      console().screen().set_cell(kErrorRow, c, Cell{' ', kErrorAttribute});
    }
    put_text(kErrorRow, 1, message, kErrorAttribute);
    console().screen().locate(kErrorRow, static_cast<int>(message.size()) + 1);
    console().read_key();
    line.restore();
  }
  return code;
}

KitWindow* open_window_or_fail(int window, int& code) {
  // The range test guards the array index below. Slot 0 exists in the array but is refused as a
  // window number.
  if (window < 1 || window > kWkMaxWindow) {
    code = fail(wk_error::kBadWindowNumber);
    return nullptr;
  }
  KitWindow& w = kit().windows[window];
  if (!w.open) {
    code = fail(wk_error::kWindowNotOpen);
    return nullptr;
  }
  code = wk_error::kNone;
  return &w;
}

// With mapping on, 0x1E has a background and becomes 0x78, while 0x0E has none and becomes 0x0F.
// Bits above the low 8 are dropped.
std::uint8_t kit_attribute(int attribute) {
  auto attr = static_cast<std::uint8_t>(attribute & 0xFF);
  if (!kit().mono_mapping) return attr;
  const std::uint8_t keep = attr & 0x88;  // intensity and bit 7
  const bool coloured_background = (attr & 0x70) != 0;
  return static_cast<std::uint8_t>(keep | (coloured_background ? 0x70 : 0x07));
}

// 0x1E gives 0x69, and reversing that gives 0x1E again.
std::uint8_t reversed(std::uint8_t attribute) {
  const int foreground = attribute & 0x07;
  const int background = (attribute >> 4) & 0x07;
  return static_cast<std::uint8_t>((attribute & 0x88) | (foreground << 4) | background);
}

bool valid_border_style(int style) { return style >= 0 && style <= 2; }

void draw_box(int left, int top, int right, int bottom, int border_style, std::uint8_t attr) {
  Screen& screen = console().screen();
  // The fill covers the border cells too, so it must come before the frame is drawn.
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) screen.set_cell(r, c, Cell{' ', attr});
  }
  if (border_style == 0) return;
  const FrameChars& f = border_style == 1 ? kSingle : kDouble;
  for (int c = left + 1; c < right; ++c) {
    screen.set_cell(top, c, Cell{f.horizontal, attr});
    screen.set_cell(bottom, c, Cell{f.horizontal, attr});
  }
  for (int r = top + 1; r < bottom; ++r) {
    screen.set_cell(r, left, Cell{f.vertical, attr});
    screen.set_cell(r, right, Cell{f.vertical, attr});
  }
  screen.set_cell(top, left, Cell{f.top_left, attr});
  screen.set_cell(top, right, Cell{f.top_right, attr});
  screen.set_cell(bottom, left, Cell{f.bottom_left, attr});
  screen.set_cell(bottom, right, Cell{f.bottom_right, attr});
}

void put_text(int row, int col, const std::string& text, std::uint8_t attr, int last_col) {
  Screen& screen = console().screen();
  last_col = std::min(last_col, Screen::kCols);
  // Text is cut only on the right: 5 characters from column 78 leave 3 on the screen, in columns
  // 78 to 80.
  for (std::size_t i = 0; i < text.size() && col + static_cast<int>(i) <= last_col; ++i) {
    screen.set_cell(row, col + static_cast<int>(i),
                    Cell{static_cast<std::uint8_t>(text[i]), attr});
  }
}

}  // namespace shop::wk_detail
