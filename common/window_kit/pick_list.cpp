// The pick-list form: one scrolling list of items in a window, shown as a pop-up.
#include <algorithm>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/window_kit/kit_state.h"
#include "common/window_kit/window_kit.h"

namespace shop {

using wk_detail::fail;
using wk_detail::kit;
using wk_detail::PickList;

namespace {

struct ListGeometry {
  int left, top, right, bottom;  // the frame on the screen
  int inner_left, inner_top;     // the first item cell
};

// With the window's inner left at 11, list column 2 and two item columns of 12 in a frame, the
// list runs from 13 to 13 + 24 + 2 - 1 = 38 and its items start at 14.
ListGeometry geometry(const PickList& list, const wk_detail::KitWindow& w) {
  const int frame = list.border_style == 0 ? 0 : 1;
  ListGeometry g{};
  g.left = w.inner_left() + list.column;
  g.top = w.inner_top() + list.row;
  g.right = g.left + list.item_columns * list.column_width + 2 * frame - 1;
  g.bottom = g.top + list.height + 2 * frame - 1;
  g.inner_left = g.left + frame;
  g.inner_top = g.top + frame;
  return g;
}

int item_count(const PickList& list) { return static_cast<int>(list.items.size()); }

// The padding matters when the list scrolls: it wipes what a longer item left in the cell.
std::string fitted(const std::string& text, int width) {
  std::string out = text.substr(0, static_cast<std::size_t>(width));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

// Keeps the highlighted item's row within the rows shown.
void scroll_to_highlight(PickList& list) {
  // With 3 item columns and a height of 4, item 14 is in row 4; if rows 0 to 3 are shown, the top
  // row becomes 1. A row already in view leaves the list where it is.
  const int row = list.highlighted / list.item_columns;
  if (row < list.top_row) list.top_row = row;
  if (row >= list.top_row + list.height) list.top_row = row - list.height + 1;
}

void draw(const PickList& list, const ListGeometry& g) {
  wk_detail::draw_box(g.left, g.top, g.right, g.bottom, list.border_style, list.frame_attribute);
  for (int r = 0; r < list.height; ++r) {
    for (int c = 0; c < list.item_columns; ++c) {
      // Places past the last item are drawn as blanks in the item attribute, so a part-filled last
      // row leaves no old text.
      const int item = (list.top_row + r) * list.item_columns + c;
      const bool present = item < item_count(list);
      const std::uint8_t attr =
          item == list.highlighted ? list.highlight_attribute : list.item_attribute;
      wk_detail::put_text(g.inner_top + r, g.inner_left + c * list.column_width,
                          fitted(present ? list.items[item] : "", list.column_width),
                          present ? attr : list.item_attribute);
    }
  }
  // Relies on scroll_to_highlight having run first; otherwise the cursor could land outside the
  // list.
  const int row = list.highlighted / list.item_columns - list.top_row;
  const int col = list.highlighted % list.item_columns;
  console().screen().locate(g.inner_top + row, g.inner_left + col * list.column_width);
}

// Moves the highlight for a key the list handles; false for any other key.
bool move_highlight(PickList& list, int key) {
  // At least 0, because wk_form_pick_list refuses an empty list.
  const int last = item_count(list) - 1;
  const int columns = list.item_columns;
  int& at = list.highlighted;
  switch (key) {
    case keys::kUp:
      // At the edge the highlight stays put but the key still counts as handled, since false would
      // end wk_form_run.
      if (at - columns >= 0) at -= columns;
      return true;
    case keys::kDown:
      // With 7 items in 3 columns, DOWN from item 3 reaches 6, but from item 4 it stays, as there
      // is no item 7.
      if (at + columns <= last) at += columns;
      return true;
    case keys::kPgUp:
      // Stops in the first row of the same column: from item 7 with 3 columns and a height of 4, 7
      // - 12 is negative, so it goes to 7 % 3 = 1.
      at = std::max(at - columns * list.height, at % columns);
      return true;
    case keys::kPgDn:
      // Stops at the last item, which may lie in another column.
      at = std::min(at + columns * list.height, last);
      return true;
    case keys::kHome:
      at = 0;
      return true;
    case keys::kEnd:
      at = last;
      return true;
    case keys::kLeft:
      // In a single column LEFT and RIGHT are not list keys, so they end the run and reach the
      // caller as its result.
      if (columns == 1) return false;
      at = std::max(at - 1, 0);
      return true;
    case keys::kRight:
      if (columns == 1) return false;
      at = std::min(at + 1, last);
      return true;
    default:
      return false;
  }
}

}  // namespace

int wk_form_begin(int window, int /*field_count*/, int /*first_field*/) {
  int code = 0;
  if (!wk_detail::open_window_or_fail(window, code)) return code;
  // Must run before the form is replaced, because the cells under the pop-up are kept in the
  // form's list.
  wk_close_popup();
  kit().form = wk_detail::Form{};
  kit().form.begun = true;
  kit().form.window = window;
  return wk_error::kNone;
}

int wk_form_pick_list(int /*field*/, int column, int row, int column_width, int height,
                      int item_columns, int first_shown, int item_count,
                      const std::vector<std::string>& items, int highlight_attribute,
                      int frame_attribute, int item_attribute, int border_style) {
  wk_detail::Form& form = kit().form;
  if (!form.begun) return fail(wk_error::kNoForm);
  int code = 0;
  wk_detail::KitWindow* w = wk_detail::open_window_or_fail(form.window, code);
  if (!w) return code;
  // Later code depends on these limits: item_columns is a divisor, and item_count bounds the copy
  // from `items`.
  if (column_width < 1 || height < 1 || item_columns < 1 || item_count < 1 ||
      item_count > static_cast<int>(items.size()) || !wk_detail::valid_border_style(border_style)) {
    return fail(wk_error::kBadArgument);
  }

  // Built apart from the form and checked first, so a refused call leaves the earlier list as it
  // was, even on the screen.
  PickList list;
  list.defined = true;
  list.column = column;
  list.row = row;
  list.column_width = column_width;
  list.height = height;
  list.item_columns = item_columns;
  // The items are copied, so the caller's vector need not outlive this call.
  list.items.assign(items.begin(), items.begin() + item_count);
  list.highlight_attribute = wk_detail::kit_attribute(highlight_attribute);
  list.frame_attribute = wk_detail::kit_attribute(frame_attribute);
  list.item_attribute = wk_detail::kit_attribute(item_attribute);
  list.border_style = border_style;
  list.highlighted = (first_shown >= 1 && first_shown <= item_count) ? first_shown - 1 : 0;

  const ListGeometry g = geometry(list, *w);
  // The whole frame must lie inside the window's own frame; touching the last inner column or row
  // is allowed.
  if (column < 0 || row < 0 || g.right > w->inner_left() + w->inner_width() - 1 ||
      g.bottom > w->inner_top() + w->inner_height() - 1) {
    return fail(wk_error::kPositionOutsideWindow);
  }
  // The old pop-up must be taken off before the move below overwrites its saved cells.
  wk_close_popup();
  form.list = std::move(list);
  return wk_error::kNone;
}

int wk_form_run(int /*start_field*/, int& status, int& result) {
  status = 0;
  result = 0;
  wk_detail::Form& form = kit().form;
  if (!form.begun || !form.list.defined) return fail(wk_error::kNoForm);
  int code = 0;
  wk_detail::KitWindow* w = wk_detail::open_window_or_fail(form.window, code);
  if (!w) return code;

  PickList& list = form.list;
  const ListGeometry g = geometry(list, *w);
  // Saved only when the list is not yet up. A second run would otherwise save the pop-up itself,
  // and closing could not bring back the screen under it.
  if (!list.shown) {
    list.under = wk_detail::SavedArea::save(g.left, g.top, g.right, g.bottom);
    list.shown = true;
  }
  for (;;) {
    scroll_to_highlight(list);
    draw(list, g);
    const int key = console().read_key();
    // Both ways out leave the pop-up on the screen, so the caller can act on a key and run the
    // list again; wk_close_popup takes it off.
    if (key == keys::kEnter) {
      status = 1;
      result = list.highlighted + 1;
      return wk_error::kNone;
    }
    if (!move_highlight(list, key)) {
      result = key;
      return wk_error::kNone;
    }
  }
}

int wk_close_popup() {
  PickList& list = kit().form.list;
  // Clearing `shown` makes a second call harmless. The list stays defined with its highlight, so
  // it can be run again after closing.
  if (list.shown) {
    list.under.restore();
    list.shown = false;
  }
  return wk_error::kNone;
}

}  // namespace shop
