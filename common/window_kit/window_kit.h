#pragma once
// The window kit: framed text windows, a pick-list form, modal button boxes, a one-line text
// editor and a file test, all drawn into the console's 80x25 screen model (console().screen()).
//
// Coordinates: screen rectangles count from 1 (columns 1-80, rows 1-25); positions inside a
// window count from 0 and are inside its frame (column 0, row 0 is the first cell within the
// frame, or the window's top-left cell when it has none). Window 1 is the programs'; any number
// from 1 to kWkMaxWindow may be used.
//
// Attributes are PC attribute bytes (background in bits 4-6, foreground in bits 0-3). Bit 7 is
// kept in the cell as written; the kit never asks for blinking (see wk_set_blink).
//
// Failing calls return one of the wk_error codes below (0 = done). With option 2 set to 1
// (wk_set_option) a failing call first shows "Window Kit Error ** " and the code on row 25 and
// waits for a key; the row is put back afterwards.
//
// Border styles: 0 no frame, 1 single line, 2 double line (code-page-437 frame characters).
#include <string>
#include <vector>

namespace shop {

constexpr int kWkMaxWindow = 32;

// The option that makes failing calls show their error (value 1) or stay silent (value 0).
constexpr int kWkOptionShowErrors = 2;

namespace wk_error {
constexpr int kNone = 0;
constexpr int kBadWindowNumber = 1;        // a window number outside 1 to kWkMaxWindow
constexpr int kWindowNotOpen = 2;          // a window that is not open
constexpr int kRectangleOffScreen = 3;     // a rectangle not on the screen, or too small
constexpr int kPositionOutsideWindow = 4;  // a column or row (or a list) outside the window
constexpr int kBadArgument = 5;            // a border style, option, width or item count not valid
constexpr int kNoForm = 6;                 // a list call without a form or without a list
}  // namespace wk_error

// --- Set-up -------------------------------------------------------------------------------

// Makes the kit ready: all windows, the form and the options forgotten, mono mapping off.
// The number the suite passes (4) is accepted and not otherwise used. Returns 0.
int wk_initialise(int setting);

// 1: no blinking. Bit 7 of an attribute is kept in the screen model as written and never shown
// as blinking (a back end may show it as a bright background). Other values are kept and have
// the same effect. Returns 0.
int wk_set_blink(int setting);

// The five values of the display: 80 columns, 25 rows, display page 0, colour display 1 (0 on
// a monochrome one) and the BIOS video mode: 3 (colour text), or 7 (monochrome) when the
// environment variable SHOP_MONO is "1".
struct WkVideoInfo {
  int columns;
  int rows;
  int display_page;
  int colour_display;
  int video_mode;
};
WkVideoInfo wk_get_video_info();

// 1: every attribute later given to the kit is mapped for a monochrome screen: a coloured
// background becomes reverse video (black on grey), any other becomes grey on black, with the
// intensity bit kept. 0: attributes are used as given. Returns 0.
int wk_set_mono_mapping(int setting);

// Sets one of the kit's options (0 to 15). Only option 2 has an effect (see above); the others
// are kept. Returns 0, or kBadArgument for an option outside 0 to 15.
int wk_set_option(int option, int value);

// Forgets every window and the form without touching the screen. Returns 0.
int wk_reset_windows();

// --- Windows ------------------------------------------------------------------------------

// Opens window `window` on the screen rectangle left..right, top..bottom (counted from 1): the
// rectangle is filled with blanks in `attribute` and framed in the border style, with the title
// (when not empty) centred in the top frame line between two blanks and cut to fit. With
// save_screen not 0 the cells under the window are kept and wk_close_window puts them back.
// Opening a window number again replaces the earlier window. The cursor is placed at the
// window's column 0, row 0.
int wk_open_window(int left, int top, int right, int bottom, int border_style, int attribute,
                   const std::string& title, int save_screen, int window);

// Closes a window: the screen under it comes back when it was opened with save_screen set;
// otherwise the screen stays as it is. The window is forgotten.
int wk_close_window(int window);

// Writes text (code-page-437 bytes) at column, row of the window in the attribute (0 = the
// window's). Text that would pass the window's right edge is cut there; the cursor is not moved.
int wk_print_at(int window, int column, int row, int attribute, const std::string& text);

// Writes text centred on the row of the window (column (width - length) / 2; a text longer than
// the window is cut to its width), in the attribute (0 = the window's).
int wk_print_centred(int window, int row, int attribute, const std::string& text);

// Places the cursor at column, row of the window; wk_edit_field starts its field there.
int wk_locate(int window, int column, int row);

// --- Field editing ------------------------------------------------------------------------

// How a wk_edit_field ended: the text as edited (as wide as the text given, trailing blanks and
// all; callers trim it), the last key read and the status: 1 after ENTER (or a full field with
// option bit 0), 2 after an exit key (ESC always counts as one), and 0 when the call failed.
struct WkEditResult {
  std::string text;
  int key = 0;
  int status = 0;
};

// Option word bit 0: the edit ends (status 1) as soon as a character is typed into the field's
// last position. The other bits are accepted and have no effect.
constexpr int kWkEditEndWhenFull = 0x0001;

// Exit-key mask bits: a key whose bit is set ends the edit with status 2.
namespace wk_exit_key {
constexpr int kTab = 0x0001;
constexpr int kShiftTab = 0x0002;
constexpr int kUp = 0x0004;
constexpr int kDown = 0x0008;
constexpr int kPgDn = 0x0010;
constexpr int kF4 = 0x0020;
constexpr int kF5 = 0x0040;
constexpr int kF6 = 0x0080;
constexpr int kF7 = 0x0100;
constexpr int kF8 = 0x0200;
constexpr int kPgUp = 0x0400;
constexpr int kF1 = 0x0800;
constexpr int kF2 = 0x1000;
constexpr int kF3 = 0x2000;
constexpr int kEsc = 0x4000;
}  // namespace wk_exit_key

// Key code of Shift+Tab (0 and scan code 15).
constexpr int kWkShiftTabKey = 15 << 8;

// Edits `text` in place on the window's cursor row, starting at the window's cursor column (set
// by wk_locate). A field that would pass the window's right edge is moved left until it fits.
// The field shows in the window's attribute with foreground and background exchanged while it
// is edited, and in the window's attribute afterwards. The cursor starts `cursor_start`
// characters into the field. Keys: a character (32-255 but 127) overwrites the position at the
// cursor and moves it on (ignored past the last position, or when `allowed` is not empty and
// does not hold it); BACKSPACE removes the character before the cursor and DEL the one under
// it, the rest moving left; LEFT, RIGHT, HOME and END move the cursor; ENTER ends; ESC and the
// keys of the exit-key mask end; other keys are ignored.
WkEditResult wk_edit_field(int window, const std::string& text, int cursor_start, int options,
                           int exit_keys, const std::string& allowed);

// --- Pick-list form -----------------------------------------------------------------------

// Starts an empty form in the window (which must be open). The two further numbers the suite
// passes (1, 1) are accepted and not otherwise used. A list still shown from an earlier form is
// closed first (wk_close_popup).
int wk_form_begin(int window, int field_count, int first_field);

// Defines the form's pick list: its frame's top-left corner at column, row of the form's
// window; inside the frame `height` rows of `item_columns` items, each item `column_width`
// characters wide (cut or padded with blanks). Items run left to right, then down, and the
// list scrolls by rows. `first_shown` (from 1) is the item highlighted first; a value outside
// 1 to item_count highlights item 1. The attributes are those of the highlight bar, of the
// frame and of the other items. Only `item_count` of the items are listed (at least 1, at
// most items.size()). The list is not drawn until wk_form_run; a list still shown is closed.
int wk_form_pick_list(int field, int column, int row, int column_width, int height,
                      int item_columns, int first_shown, int item_count,
                      const std::vector<std::string>& items, int highlight_attribute,
                      int frame_attribute, int item_attribute, int border_style);

// Shows the list as a pop-up (the screen under it is kept) and lets the user move in it: UP and
// DOWN a row, LEFT and RIGHT an item (lists of several item columns only), PGUP and PGDN a
// list's height, HOME the first item, END the last. ENTER: status 1 and result the highlighted
// item's number (from 1). Any other key: status 0 and result its key code (27 ESC, 15104 F1,
// 15360 F2, 15616 F3, ...). The status passed in (the suite passes 1) is not used. A later run
// carries on with the same highlight. A failing call sets status 0 and result 0.
int wk_form_run(int start_field, int& status, int& result);

// Takes the list's pop-up off the screen, putting back what lay under it. Nothing happens when
// no list is shown. Returns 0.
int wk_close_popup();

// --- Button boxes -------------------------------------------------------------------------

// Modal boxes centred on the screen: the message (or title) centred on one or more lines
// (broken at blanks to fit), and below it the buttons in a row. Arguments after the buttons:
// the border style, the buttons' attribute, the message, the button highlighted first (1 = the
// first; values outside the buttons give 1), the box width (widened when the buttons need it,
// at most 80) and the box attribute. The highlighted button is shown with the buttons'
// attribute with foreground and background exchanged.
// Keys: TAB, RIGHT and DOWN highlight the next button, LEFT, UP and Shift+Tab the one before
// (both wrapping round); ENTER chooses the highlighted button; a letter that begins exactly one
// button's text (in either case) chooses that button; ESC leaves with no choice.
// Returns the chosen button's number (1, 2 or 3), or 0 for ESC (kWkNoChoice) or a failing
// call. The screen under the box, and the cursor, are put back when the box closes.
// (The work array of the original interface is not needed: the kit keeps the screen itself.)
constexpr int kWkNoChoice = 0;
int wk_button_box_1(const std::string& button, int border_style, int button_attribute,
                    const std::string& message, int first_button, int width, int box_attribute);
int wk_button_box_2(const std::string& button_1, const std::string& button_2, int border_style,
                    int button_attribute, const std::string& title, int first_button, int width,
                    int box_attribute);
int wk_button_box_3(const std::string& button_1, const std::string& button_2,
                    const std::string& button_3, int border_style, int button_attribute,
                    const std::string& title, int first_button, int width, int box_attribute);

// --- Files --------------------------------------------------------------------------------

// What is at the path: 1 a file, 2 a directory, 0 nothing (while the directory that would hold
// it exists), a negative errno value when the path cannot be looked at (-ENOENT when its
// directory does not exist, -ENOTDIR, -EACCES, ...). The last part of the name is matched
// without regard to letter case, as every file name of the suite is.
int wk_file_exists(const std::string& path);

}  // namespace shop
