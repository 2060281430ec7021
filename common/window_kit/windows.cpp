// Opening and closing windows, writing into them and placing the cursor.
#include <algorithm>

#include "common/console/console.h"
#include "common/format/between_blanks.h"
#include "common/window_kit/kit_state.h"
#include "common/window_kit/window_kit.h"

namespace shop {

using wk_detail::fail;
using wk_detail::kit;
using wk_detail::KitWindow;

// All checks run before the screen or the kit is touched, so a refused call changes neither. The
// new window is built in a local and stored under its number as the last step.
int wk_open_window(int left, int top, int right, int bottom, int border_style, int attribute,
                   const std::string& title, int save_screen, int window) {
  if (window < 1 || window > kWkMaxWindow) return fail(wk_error::kBadWindowNumber);
  if (!wk_detail::valid_border_style(border_style)) return fail(wk_error::kBadArgument);
  // With left at 10, a framed window needs right at 12 or more, which leaves column 11 inside; an
  // unframed one may be a single cell.
  const int frame = border_style == 0 ? 0 : 1;
  // A framed window needs at least one cell inside its frame.
  if (left < 1 || top < 1 || right > Screen::kCols || bottom > Screen::kRows ||
      right - left < 2 * frame || bottom - top < 2 * frame) {
    return fail(wk_error::kRectangleOffScreen);
  }

  KitWindow w;
  w.open = true;
  w.left = left;
  w.top = top;
  w.right = right;
  w.bottom = bottom;
  w.border_style = border_style;
  w.attribute = wk_detail::kit_attribute(attribute);
  // The cells must be saved before draw_box overwrites them.
  if (save_screen != 0) {
    w.saved = true;
    w.under = wk_detail::SavedArea::save(left, top, right, bottom);
  }
  wk_detail::draw_box(left, top, right, bottom, border_style, w.attribute);
  if (!title.empty() && frame == 1) {
    const std::string shown = between_blanks(title);
    // The title may fill the columns between the two corners. With left 1 and right 80 that is 78;
    // a title of 10 starts at 2 + 34 = column 36. A longer title is cut, and an odd spare column
    // falls to the right.
    const int room = right - left - 1;
    const int length = std::min(static_cast<int>(shown.size()), room);
    const int start = left + 1 + (room - length) / 2;
    wk_detail::put_text(top, start, shown.substr(0, length), w.attribute);
  }
  console().screen().locate(w.inner_top(), w.inner_left());
  kit().windows[window] = std::move(w);
  return wk_error::kNone;
}

int wk_close_window(int window) {
  int code = 0;
  KitWindow* w = wk_detail::open_window_or_fail(window, code);
  if (!w) return code;
  // Restoring comes before the reset below, which discards the saved cells. What returns is the
  // screen as it was at opening, so overlapping windows need closing in reverse order.
  if (w->saved) w->under.restore();
  *w = KitWindow{};
  return wk_error::kNone;
}

int wk_print_at(int window, int column, int row, int attribute, const std::string& text) {
  int code = 0;
  KitWindow* w = wk_detail::open_window_or_fail(window, code);
  if (!w) return code;
  // Positions count from 0 inside the frame: a window 10 cells wide takes columns 0 to 9.
  if (column < 0 || row < 0 || column >= w->inner_width() || row >= w->inner_height()) {
    return fail(wk_error::kPositionOutsideWindow);
  }
  // Attribute 0 selects the window's own attribute.
  const std::uint8_t attr = attribute == 0 ? w->attribute : wk_detail::kit_attribute(attribute);
  wk_detail::put_text(w->inner_top() + row, w->inner_left() + column, text, attr,
                      w->inner_left() + w->inner_width() - 1);
  return wk_error::kNone;
}

int wk_print_centred(int window, int row, int attribute, const std::string& text) {
  int code = 0;
  KitWindow* w = wk_detail::open_window_or_fail(window, code);
  if (!w) return code;
  const int width = w->inner_width();
  const int length = std::min(static_cast<int>(text.size()), width);
  // Width 20 and a text of 7 give column 6, with 7 cells left over on the right. The cut to the
  // width keeps the column from going negative; the row is checked by wk_print_at.
  return wk_print_at(window, (width - length) / 2, row, attribute, text.substr(0, length));
}

int wk_locate(int window, int column, int row) {
  int code = 0;
  KitWindow* w = wk_detail::open_window_or_fail(window, code);
  if (!w) return code;
  if (column < 0 || row < 0 || column >= w->inner_width() || row >= w->inner_height()) {
    return fail(wk_error::kPositionOutsideWindow);
  }
  // The window remembers the position relative to its inside, while the screen is given the
  // absolute one.
  w->cursor_column = column;
  w->cursor_row = row;
  console().screen().locate(w->inner_top() + row, w->inner_left() + column);
  return wk_error::kNone;
}

}  // namespace shop
