// The kit's one-line text editor, used for the search texts of the look-up lists and the
// output dialog's fields.
#include <algorithm>
#include <array>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/window_kit/kit_state.h"
#include "common/window_kit/window_kit.h"

namespace shop {

namespace {

// Ties one bit of the caller's exit-key mask to the key code that read_key gives.
struct ExitKey {
  int bit;
  int key;
};

constexpr std::array<ExitKey, 15> kExitKeys = {{
    {wk_exit_key::kTab, keys::kTab},     {wk_exit_key::kShiftTab, kWkShiftTabKey},
    {wk_exit_key::kUp, keys::kUp},       {wk_exit_key::kDown, keys::kDown},
    {wk_exit_key::kPgDn, keys::kPgDn},   {wk_exit_key::kF4, keys::kF4},
    {wk_exit_key::kF5, keys::kF5},       {wk_exit_key::kF6, keys::kF6},
    {wk_exit_key::kF7, keys::kF7},       {wk_exit_key::kF8, keys::kF8},
    {wk_exit_key::kPgUp, keys::kPgUp},   {wk_exit_key::kF1, keys::kF1},
    {wk_exit_key::kF2, keys::kF2},       {wk_exit_key::kF3, keys::kF3},
    {wk_exit_key::kEsc, keys::kEsc},
}};

// A mask of kTab | kF4 (0x0021) lets TAB and F4 end the edit, while F5 is ignored. ESC is tested
// apart from the mask, so a field can be left even with a mask of 0.
bool is_exit_key(int key, int mask) {
  if (key == keys::kEsc) return true;
  return std::any_of(kExitKeys.begin(), kExitKeys.end(),
                     [&](const ExitKey& e) { return e.key == key && (mask & e.bit) != 0; });
}

// Codes above 255 are special keys and have no character to store.
bool is_typable(int key) { return key >= 32 && key <= 255 && key != 127; }

}  // namespace

// The length of `text` is the field's width, so callers pad it with blanks to the size they want;
// an empty text is refused. Each edit keeps that length.
WkEditResult wk_edit_field(int window, const std::string& text, int cursor_start, int options,
                           int exit_keys, const std::string& allowed) {
  WkEditResult result{text, 0, 0};
  int code = 0;
  wk_detail::KitWindow* w = wk_detail::open_window_or_fail(window, code);
  if (!w) return result;
  const int width = static_cast<int>(text.size());
  if (width < 1 || width > w->inner_width()) {
    wk_detail::fail(wk_error::kBadArgument);
    return result;
  }

  // A field that would reach past the window's right edge starts further left.
  const int column = std::min(w->cursor_column, w->inner_width() - width);
  // Window positions count from 0 and inner_top from 1 on the screen, so they add up directly:
  // inner top 6 and cursor row 2 give screen row 8.
  const int screen_row = w->inner_top() + w->cursor_row;
  const int screen_col = w->inner_left() + column;
  const std::uint8_t editing_attr = wk_detail::reversed(w->attribute);
  Screen& screen = console().screen();

  // Edits go straight into the result, so the changed text comes back even after ESC; the caller
  // must look at status or key to discard it.
  std::string& field = result.text;
  // The cursor may stand at `width`, one past the last character. It is then shown on the last
  // cell, but typing is ignored until it moves back.
  int cursor = std::clamp(cursor_start, 0, width);
  for (;;) {
    wk_detail::put_text(screen_row, screen_col, field, editing_attr);
    screen.locate(screen_row, screen_col + std::min(cursor, width - 1));
    const int key = console().read_key();
    result.key = key;
    if (key == keys::kEnter) {
      result.status = 1;
      break;
    }
    if (is_exit_key(key, exit_keys)) {
      result.status = 2;
      break;
    }
    if (key == keys::kBackspace) {
      if (cursor > 0) {
        // In "ABCD" with the cursor at 2 this removes B, giving "ACD " with the cursor at 1. The
        // blank added at the end keeps the width.
        --cursor;
        field.erase(cursor, 1);
        field.push_back(' ');
      }
    } else if (key == keys::kDel) {
      if (cursor < width) {
        field.erase(cursor, 1);
        field.push_back(' ');
      }
    } else if (key == keys::kLeft) {
      cursor = std::max(cursor - 1, 0);
    } else if (key == keys::kRight) {
      cursor = std::min(cursor + 1, width);
    } else if (key == keys::kHome) {
      cursor = 0;
    } else if (key == keys::kEnd) {
      // Goes just past the last character that is not blank: "AB  " gives 2, an all-blank field 0.
      const auto last = field.find_last_not_of(' ');
      cursor = last == std::string::npos ? 0 : std::min(static_cast<int>(last) + 1, width);
    } else if (is_typable(key) && cursor < width &&
               (allowed.empty() || allowed.find(static_cast<char>(key)) != std::string::npos)) {
      field[cursor] = static_cast<char>(key);
      ++cursor;
      // Tested only after a character is stored, so a field that is already full does not end the
      // edit on entry.
      if (cursor == width && (options & kWkEditEndWhenFull) != 0) {
        result.status = 1;
        break;
      }
    }
  }
  // The window's own cursor column and row are not changed, so another edit without wk_locate
  // starts at the same place.
  wk_detail::put_text(screen_row, screen_col, field, w->attribute);
  screen.locate(screen_row, screen_col + std::min(cursor, width - 1));
  return result;
}

}  // namespace shop
