/*
 * Calls the window kit as a program would, with keys from a script, and judges it by its return
 * codes and by the cells and cursor of the console's screen. A script must be in place before the
 * call that reads it, and each new one replaces what is left of the last. Several tests let the
 * script run dry on purpose: the exception breaks off the wait and leaves the pop-up on the screen
 * to be looked at. Screen positions count from 1 and window positions from 0 inside the frame, so
 * most expected numbers are a window position plus an offset. Tests that loop over cases call
 * SetUp again for a fresh start.
 */
#include "common/runtime/test_runtime.h"
#include "common/window_kit/window_kit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/console/scripted_backend.h"

namespace shop {
namespace {

// The key script ran out: the test runtime ends the program there.
using KeysRanOut = ProgramEnded;

// Every cell and the cursor, to show that a pop-up put the screen back.
struct ScreenPicture {
  // Stored row by row, 80 cells to a row, so the cell at row r, column c has index (r - 1) * 80 +
  // (c - 1).
  std::vector<Cell> cells;
  int row, col;
  bool operator==(const ScreenPicture&) const = default;
};

class WindowKitTest : public ::testing::Test {
 protected:
  TestRuntime runtime_;

  void SetUp() override {
    // With no keys to give, a call that unexpectedly waits for one ends in an exception instead of
    // hanging the test.
    use_keys("");
    wk_initialise(4);
    // Set before the clear so that the blank cells carry white on black, the attribute 7 that
    // tests expect outside a window.
    screen().set_colors(7, 0);
    screen().clear();
  }

  static Screen& screen() { return console().screen(); }

  // Replaces the whole back end, so unread keys of an earlier script are gone, while the screen's
  // contents stay. Names in braces stand for special keys, other characters for themselves.
  static void use_keys(const std::string& keys) {
    ScriptedBackendOptions options;
    options.keys = keys;
    console().set_backend(std::make_unique<ScriptedBackend>(options));
  }

  static ScreenPicture picture() {
    ScreenPicture p{{}, screen().row(), screen().col()};
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kCols; ++c) p.cells.push_back(screen().cell(r, c));
    }
    return p;
  }

  // Something on every cell, so that a restore is seen.
  static void fill_screen() {
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kCols; ++c) {
        // Neighbours differ in their letter and each row has its own attribute, so a restore that
        // is off by a row or a column shows. The pattern is the same on each call, which lets a
        // test fill again and compare with an earlier picture.
        screen().set_cell(r, c, Cell{static_cast<std::uint8_t>('A' + (r + c) % 26),
                                     static_cast<std::uint8_t>(r)});
      }
    }
    screen().locate(7, 9);
  }

  // The list window of the look-up lists: window 1 on columns 1-79, rows 2-25.
  static void open_list_window() {
    // The rectangle is given as left, top, right, bottom. After it come the frame style, the
    // colours (23 is 0x17, white on blue), the title, whether to save the screen beneath, and the
    // window number. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(wk_open_window(1, 2, 79, 25, 1, 23, "View by Customer Name", 0, 1), 0);
  }

  static std::uint8_t ch(int row, int col) { return screen().cell(row, col).ch; }
  static std::uint8_t attr(int row, int col) { return screen().cell(row, col).attr; }
};

// --- Windows ---------------------------------------------------------------------------------

TEST_F(WindowKitTest, OpensAFramedWindowWithItsTitleCentredInTheTopLine) {
  open_list_window();
  // The frame is made of code page 437 line characters: 218, 191, 192 and 217 are the corners, 196
  // the horizontal and 179 the vertical line.
  EXPECT_EQ(ch(2, 1), 218);
  EXPECT_EQ(ch(2, 79), 191);
  EXPECT_EQ(ch(25, 1), 192);
  EXPECT_EQ(ch(25, 79), 217);
  EXPECT_EQ(ch(2, 2), 196);
  EXPECT_EQ(ch(25, 40), 196);
  EXPECT_EQ(ch(3, 1), 179);
  EXPECT_EQ(ch(24, 79), 179);
  // 77 columns inside the frame, the title and its two blanks 23: from column 2 + 27.
  EXPECT_EQ(screen().row_bytes(2).substr(28, 23), " View by Customer Name ");
  // The title with its blanks fills columns 29 to 51, so 28 and 52 are the first cells where the
  // frame line must be seen again.
  EXPECT_EQ(ch(2, 28), 196);
  EXPECT_EQ(ch(2, 52), 196);
  EXPECT_EQ(attr(2, 29), 23);
  EXPECT_EQ(ch(10, 40), ' ');
  EXPECT_EQ(attr(10, 40), 23);
  // Nothing outside the rectangle is touched.
  EXPECT_EQ(ch(1, 1), ' ');
  EXPECT_EQ(attr(1, 1), 7);
  EXPECT_EQ(attr(10, 80), 7);
  // The cursor stands at the window's column 0, row 0.
  EXPECT_EQ(screen().row(), 3);
  EXPECT_EQ(screen().col(), 2);
}

TEST_F(WindowKitTest, DoubleFrameAndWindowWithoutFrame) {
  ASSERT_EQ(wk_open_window(2, 2, 78, 23, 2, 23, "Output Information", 0, 2), 0);
  EXPECT_EQ(ch(2, 2), 201);
  EXPECT_EQ(ch(2, 78), 187);
  EXPECT_EQ(ch(23, 2), 200);
  EXPECT_EQ(ch(23, 78), 188);
  EXPECT_EQ(ch(2, 3), 205);
  EXPECT_EQ(ch(3, 2), 186);

  // Without a frame the whole rectangle belongs to the text: position 0, 0 is the corner cell
  // itself, column 10, row 5, with no step inwards.
  ASSERT_EQ(wk_open_window(10, 5, 20, 6, 0, 0x70, "", 0, 3), 0);
  EXPECT_EQ(ch(5, 10), ' ');
  EXPECT_EQ(attr(5, 10), 0x70);
  ASSERT_EQ(wk_print_at(3, 0, 0, 0, "X"), 0);
  EXPECT_EQ(ch(5, 10), 'X');
}

TEST_F(WindowKitTest, PrintsAtWindowPositionsCountedFromZeroInsideTheFrame) {
  open_list_window();
  // The column comes before the row. Window column 3 and row 19 are screen column 2 + 3 = 5 and
  // row 3 + 19 = 22.
  ASSERT_EQ(wk_print_at(1, 3, 19, 71, "ENTER"), 0);
  EXPECT_EQ(screen().row_bytes(22).substr(4, 5), "ENTER");
  EXPECT_EQ(attr(22, 5), 71);
  // Attribute 0 means the window's own colours, hence 23 in the cell and not black on black.
  ASSERT_EQ(wk_print_at(1, 0, 0, 0, "Z"), 0);
  EXPECT_EQ(ch(3, 2), 'Z');
  EXPECT_EQ(attr(3, 2), 23);
  // Cut at the window's right edge; the frame stays.
  ASSERT_EQ(wk_print_at(1, 75, 1, 0, "ABCDE"), 0);
  // Window column 75 is screen column 77, which leaves room for two letters before the frame at
  // column 79.
  EXPECT_EQ(screen().row_bytes(4).substr(76, 4), "AB" "\xB3" " ");
}

TEST_F(WindowKitTest, PrintsCentredOnTheRow) {
  open_list_window();
  ASSERT_EQ(wk_print_centred(1, 21, 71, " HOME "), 0);
  // (77 - 6) / 2 = 35 inside the window, screen column 37.
  EXPECT_EQ(screen().row_bytes(24).substr(36, 6), " HOME ");
  // Centring paints only the cells of the text, so the blank just before it keeps the window's
  // colours.
  EXPECT_EQ(ch(24, 36), ' ');
  EXPECT_EQ(attr(24, 36), 23);
  EXPECT_EQ(attr(24, 37), 71);
}

TEST_F(WindowKitTest, LocatePlacesTheCursorInTheWindow) {
  ASSERT_EQ(wk_open_window(2, 2, 78, 23, 2, 23, "Output Information", 0, 2), 0);
  ASSERT_EQ(wk_locate(2, 34, 4), 0);
  // The window's corner, one step for the frame, then the position: row 7, column 37.
  EXPECT_EQ(screen().row(), 2 + 1 + 4);
  EXPECT_EQ(screen().col(), 2 + 1 + 34);
}

TEST_F(WindowKitTest, ResetForgetsWindowsAndLeavesTheScreen) {
  open_list_window();
  const ScreenPicture before = picture();
  // The kit forgets its windows without redrawing anything. Number 1 then counts as not open, and
  // the refused print must leave the cells and the cursor alone.
  ASSERT_EQ(wk_reset_windows(), 0);
  EXPECT_EQ(picture(), before);
  EXPECT_EQ(wk_print_at(1, 0, 0, 0, "X"), wk_error::kWindowNotOpen);
  EXPECT_EQ(picture(), before);
}

TEST_F(WindowKitTest, ClosingASavedWindowPutsTheScreenBack) {
  fill_screen();
  const ScreenPicture before = picture();
  ASSERT_EQ(wk_open_window(5, 5, 30, 12, 1, 23, "Saved", 1, 4), 0);
  // Shows that the window really drew something; otherwise the comparison after closing would
  // prove nothing.
  EXPECT_NE(picture(), before);
  ASSERT_EQ(wk_close_window(4), 0);
  EXPECT_EQ(picture(), before);
}

TEST_F(WindowKitTest, FailingCallsReturnTheirCode) {
  // The inside of this window is 77 columns by 22 rows, so column 77 and row 22 are the first
  // positions outside it. The rectangle from column 5 to 6 further down fails because a frame
  // would leave no column inside.
  open_list_window();
  EXPECT_EQ(wk_print_at(5, 0, 0, 0, "X"), wk_error::kWindowNotOpen);
  EXPECT_EQ(wk_print_at(40, 0, 0, 0, "X"), wk_error::kBadWindowNumber);
  EXPECT_EQ(wk_print_at(1, 0, 22, 0, "X"), wk_error::kPositionOutsideWindow);
  EXPECT_EQ(wk_print_at(1, 77, 0, 0, "X"), wk_error::kPositionOutsideWindow);
  EXPECT_EQ(wk_locate(1, -1, 0), wk_error::kPositionOutsideWindow);
  EXPECT_EQ(wk_open_window(0, 2, 79, 25, 1, 23, "", 0, 2), wk_error::kRectangleOffScreen);
  EXPECT_EQ(wk_open_window(1, 2, 81, 25, 1, 23, "", 0, 2), wk_error::kRectangleOffScreen);
  EXPECT_EQ(wk_open_window(1, 2, 79, 26, 1, 23, "", 0, 2), wk_error::kRectangleOffScreen);
  EXPECT_EQ(wk_open_window(5, 5, 6, 9, 1, 23, "", 0, 2), wk_error::kRectangleOffScreen);
  EXPECT_EQ(wk_open_window(1, 2, 79, 25, 7, 23, "", 0, 2), wk_error::kBadArgument);
  EXPECT_EQ(wk_open_window(1, 2, 79, 25, 1, 23, "", 0, 33), wk_error::kBadWindowNumber);
  // Started at values other than 0 to show that a failed run clears both.
  int status = 1, result = 5;
  EXPECT_EQ(wk_form_run(1, status, result), wk_error::kNoForm);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(result, 0);
  // Without option 2 no key was read: the empty key script would have thrown.
}

TEST_F(WindowKitTest, WithOption2AFailingCallShowsItsCodeAndWaitsForAKey) {
  ASSERT_EQ(wk_set_option(kWkOptionShowErrors, 1), 0);
  fill_screen();
  const ScreenPicture before = picture();
  // Seen while the kit waits for the key.
  EXPECT_THROW(wk_print_at(5, 0, 0, 0, "X"), KeysRanOut);
  // The exception cuts the call off during its wait, before it can put row 25 back. The number
  // shown is the code the call would have returned.
  EXPECT_EQ(screen().row_text(25), "Window Kit Error ** 2");
  EXPECT_THROW(wk_open_window(1, 2, 79, 26, 1, 23, "", 0, 1), KeysRanOut);
  EXPECT_EQ(screen().row_text(25), "Window Kit Error ** 3");

  // Needed because the waits broken off above left their message on row 25; filling again brings
  // back the picture taken in before.
  fill_screen();
  use_keys("x");
  EXPECT_EQ(wk_print_at(5, 0, 0, 0, "X"), wk_error::kWindowNotOpen);
  EXPECT_EQ(picture(), before);  // the line is put back after the key
}

TEST_F(WindowKitTest, MonoMappingAndVideoMode) {
  EXPECT_EQ(wk_get_video_info().video_mode, 3);
  // The variable is looked at on each call, so the answer goes from 3, colour text, to 7, mono
  // text, without a new start. It is removed again so that the checks below rest on the mapping
  // alone.
  runtime_.env().set_variable("SHOP_MONO", "1");
  EXPECT_EQ(wk_get_video_info().video_mode, 7);
  runtime_.env().unset_variable("SHOP_MONO");

  ASSERT_EQ(wk_set_mono_mapping(1), 0);
  ASSERT_EQ(wk_open_window(1, 2, 79, 25, 1, 23, "", 0, 1), 0);
  // White on blue (23) turns into inverse, 0x70, and the bright yellow 0x0E below into bright
  // white, 0x0F.
  EXPECT_EQ(attr(10, 10), 0x70);
  ASSERT_EQ(wk_print_at(1, 0, 0, 0x0E, "X"), 0);
  EXPECT_EQ(attr(3, 2), 0x0F);
}

// --- Field editing ---------------------------------------------------------------------------

TEST_F(WindowKitTest, EditFieldEditsTheTextInPlaceAndMovesAFieldThatWouldNotFit) {
  open_list_window();
  ASSERT_EQ(wk_locate(1, 55, 20), 0);
  // The backspace takes out the x, leaving abc. The text comes back at its full 25 characters,
  // padded with blanks.
  use_keys("abx{BS}c{ENTER}");
  WkEditResult edit = wk_edit_field(1, std::string(25, ' '), 0, 0x2020, 0x4000, "");
  EXPECT_EQ(edit.text, "abc" + std::string(22, ' '));
  EXPECT_EQ(edit.key, keys::kEnter);
  EXPECT_EQ(edit.status, 1);
  // 77 columns inside the window: the 25-character field starts at column 52 (screen 54).
  EXPECT_EQ(screen().row_bytes(23).substr(53, 4), "abc ");
  EXPECT_EQ(ch(23, 79), 179);

  // End goes behind the last character that is not blank, so the X lands right after the colon.
  // Delete at the start then pulls the rest left and a blank fills the end. Esc gives status 2 but
  // still returns the edited text.
  use_keys("{END}X{HOME}{DEL}{ESC}");
  edit = wk_edit_field(1, "LPT1:     ", 0, 1921, 31763, "");
  EXPECT_EQ(edit.text, "PT1:X     ");
  EXPECT_EQ(edit.key, keys::kEsc);
  EXPECT_EQ(edit.status, 2);
}

TEST_F(WindowKitTest, EditFieldEndsOnTheExitKeysOfItsMask) {
  struct Case {
    std::string keys;
    int exit_keys;
    int key;
    int status;
  };
  // The mask decides which keys may end the edit: with 0x4000, F1 and Tab are passed over until
  // Enter comes. Esc ends it even with a mask of 0. Enter gives status 1, the other exit keys 2.
  const Case cases[] = {
      {"{F1}", 31763, keys::kF1, 2},
      {"{TAB}", 31763, keys::kTab, 2},
      {"{PGDN}", 31763, keys::kPgDn, 2},
      {"{PGUP}", 31763, keys::kPgUp, 2},
      {"{F1}{TAB}{ENTER}", 0x4000, keys::kEnter, 1},
      {"{F5}{ESC}", 0, keys::kEsc, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    open_list_window();
    use_keys(c.keys);
    WkEditResult edit = wk_edit_field(1, "   ", 0, 0, c.exit_keys, "");
    EXPECT_EQ(edit.key, c.key) << c.keys;
    EXPECT_EQ(edit.status, c.status) << c.keys;
  }
}

TEST_F(WindowKitTest, EditFieldTakesOnlyTheAllowedCharactersAndCanEndWhenFull) {
  ASSERT_EQ(wk_open_window(2, 2, 78, 23, 2, 23, "Output Information", 0, 2), 0);
  ASSERT_EQ(wk_locate(2, 34, 4), 0);
  // Neither x nor Q is in the allowed set, so both are ignored. The f replaces the P and fills the
  // one-character field, and it is returned as the key that ended the edit.
  use_keys("xQf");  // no key after the letter: the full field ends the edit
  WkEditResult edit = wk_edit_field(2, "P", 0, 1921, 31763, "pPcCfF");
  EXPECT_EQ(edit.text, "f");
  EXPECT_EQ(edit.key, 'f');
  EXPECT_EQ(edit.status, 1);
  EXPECT_EQ(ch(7, 37), 'f');
}

// --- Pick list -------------------------------------------------------------------------------

class PickListTest : public WindowKitTest {
 protected:
  // The loops below call SetUp on the same object, so the items are cleared first; without that a
  // second call would leave 16 of them.
  void SetUp() override {
    WindowKitTest::SetUp();
    open_list_window();
    items.clear();
    for (int i = 1; i <= 8; ++i) items.push_back("Item " + std::to_string(i));
  }

  // A one-column list of 5 rows over 8 items at column 4, row 1 of window 1.
  void define_list(int first_shown = 1, int columns = 1, int height = 5) {
    // The form has to be begun before the list is added, and both before run(). Of the three
    // colours, 64 marks the highlighted item, 49 the frame and 113 the other items.
    ASSERT_EQ(wk_form_begin(1, 1, 1), 0);
    ASSERT_EQ(wk_form_pick_list(1, 4, 1, 20, height, columns, first_shown,
                                static_cast<int>(items.size()), items, 64, 49, 113, 2),
              0);
  }

  // Status 1 comes with the number of the chosen item, status 0 with the code of the key that
  // ended the run.
  struct Outcome {
    int status = 1;
    int result = 0;
  };
  // Gives the form new keys without defining it again, so a second run goes on from the highlight
  // the first one left.
  Outcome run(const std::string& keys) {
    use_keys(keys);
    Outcome o;
    EXPECT_EQ(wk_form_run(1, o.status, o.result), 0);
    return o;
  }

  std::vector<std::string> items;
};

TEST_F(PickListTest, EnterChoosesTheHighlightedItemAfterTheMovingKeys) {
  struct Case {
    std::string keys;
    int item;
  };
  // Moves stop at the ends of the list. A page is its 5 rows: from item 1 PgDn goes to 6, a second
  // one would reach 11 and stops at 8, and PgUp then goes back to 3.
  const Case cases[] = {
      {"{ENTER}", 1},          {"{DOWN}{DOWN}{ENTER}", 3}, {"{UP}{ENTER}", 1},
      {"{END}{ENTER}", 8},     {"{END}{DOWN}{ENTER}", 8},  {"{END}{UP}{ENTER}", 7},
      {"{END}{HOME}{ENTER}", 1}, {"{PGDN}{ENTER}", 6},     {"{PGDN}{PGDN}{PGUP}{ENTER}", 3},
  };
  for (const Case& c : cases) {
    SetUp();
    define_list();
    Outcome o = run(c.keys);
    EXPECT_EQ(o.status, 1) << c.keys;
    EXPECT_EQ(o.result, c.item) << c.keys;
  }
}

TEST_F(PickListTest, KeysTheListDoesNotHandleComeBackWithStatus0) {
  struct Case {
    std::string keys;
    int key;
  };
  // Function keys carry their scan code in the high byte: F1 is 59 * 256 = 15104. Left has nowhere
  // to go in a one-column list and is handed back.
  const Case cases[] = {{"{ESC}", 27},        {"{F1}", 15104}, {"{F2}", 15360},
                        {"{DOWN}{F3}", 15616}, {"x", 'x'},      {"{LEFT}", keys::kLeft}};
  for (const Case& c : cases) {
    SetUp();
    define_list();
    Outcome o = run(c.keys);
    EXPECT_EQ(o.status, 0) << c.keys;
    EXPECT_EQ(o.result, c.key) << c.keys;
  }
}

TEST_F(PickListTest, DrawsTheListInItsFrameAndScrollsToTheHighlight) {
  // The 2 sets the highlighted item, not the one at the top: Item 1 stays in the first row in the
  // plain colour 113, and Item 2 below it has 64 across the full width of 20.
  define_list(2);
  EXPECT_THROW(run(""), KeysRanOut);
  // Frame corner at window column 4, row 1: screen column 6, row 4.
  EXPECT_EQ(ch(4, 6), 201);
  EXPECT_EQ(ch(10, 27), 188);
  EXPECT_EQ(attr(4, 6), 49);
  EXPECT_EQ(screen().row_bytes(5).substr(6, 20), "Item 1" + std::string(14, ' '));
  EXPECT_EQ(attr(5, 7), 113);
  EXPECT_EQ(screen().row_bytes(6).substr(6, 6), "Item 2");
  EXPECT_EQ(attr(6, 7), 64);
  EXPECT_EQ(attr(6, 26), 64);

  SetUp();
  define_list();
  // With 5 rows and the highlight on item 8, the list has scrolled so that 8 - 5 + 1 = 4 is at the
  // top.
  EXPECT_THROW(run("{END}"), KeysRanOut);
  EXPECT_EQ(screen().row_bytes(5).substr(6, 6), "Item 4");
  EXPECT_EQ(screen().row_bytes(9).substr(6, 6), "Item 8");
  EXPECT_EQ(attr(9, 7), 64);
}

TEST_F(PickListTest, ALaterRunCarriesOnAndClosingThePopupRestoresTheScreen) {
  const ScreenPicture before = picture();
  define_list(3);
  // Down moves the highlight from item 3 to 4 and F1 hands control back with the list still on the
  // screen. The second run therefore chooses 4 with Enter alone.
  Outcome first = run("{DOWN}{F1}");
  EXPECT_EQ(first.status, 0);
  EXPECT_NE(picture(), before);
  Outcome second = run("{ENTER}");
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.result, 4);
  ASSERT_EQ(wk_close_popup(), 0);
  EXPECT_EQ(picture(), before);
}

TEST_F(PickListTest, SeveralItemColumnsRunAcrossThenDown) {
  define_list(1, 2, 2);
  // Two columns show 1 2 over 3 4, so Right goes to 2 and Down to 4.
  Outcome o = run("{RIGHT}{DOWN}{ENTER}");
  EXPECT_EQ(o.result, 4);
  SetUp();
  define_list(1, 2, 2);
  // Down goes from 1 to 3, 5 and 7, which brings the row of 7 and 8 into view. Left from the first
  // column goes to the item before, 6, at the end of the row above.
  o = run("{DOWN}{DOWN}{DOWN}{LEFT}{ENTER}");  // the list scrolls down a row
  EXPECT_EQ(o.result, 6);
  EXPECT_EQ(screen().row_bytes(6).substr(6, 6), "Item 7");
}

TEST_F(PickListTest, AListThatDoesNotFitItsWindowFails) {
  ASSERT_EQ(wk_form_begin(1, 1, 1), 0);
  EXPECT_EQ(wk_form_pick_list(1, 4, 1, 80, 5, 1, 1, 8, items, 64, 49, 113, 2),
            wk_error::kPositionOutsideWindow);
  // The count may not be greater than the number of items handed over, here 8, and a list of none
  // is refused as well.
  EXPECT_EQ(wk_form_pick_list(1, 4, 1, 20, 5, 1, 1, 9, items, 64, 49, 113, 2),
            wk_error::kBadArgument);
  EXPECT_EQ(wk_form_pick_list(1, 4, 1, 20, 5, 1, 1, 0, items, 64, 49, 113, 2),
            wk_error::kBadArgument);
}

// --- Button boxes ----------------------------------------------------------------------------

int run_box(int buttons, const std::string& keys_text) {
  // The same change of script as use_keys, which is a protected member of the fixture and out of
  // reach for this free function.
  ScriptedBackendOptions options;
  options.keys = keys_text;
  console().set_backend(std::make_unique<ScriptedBackend>(options));
  switch (buttons) {
    case 1:
      return wk_button_box_1("Ok", 2, 116, "No File Found on A:\\", 1, 60, 113);
    case 2:
      return wk_button_box_2("Calculate", "Selection Menu", 2, 116,
                             "All Input Completed. Where to Now?", 1, 60, 113);
    default:
      return wk_button_box_3("Name", "Code", "Zip Code", 2, 116, "Search By Customer", 1, 30,
                             113);
  }
}

TEST_F(WindowKitTest, ButtonBoxesReturnTheChosenButtonAndZeroForEsc) {
  struct Case {
    int buttons;
    std::string keys;
    int choice;
  };
  // The first button has the focus at the start. Tab and Right go forwards, Left and Up backwards,
  // and both directions wrap round. A button's first letter chooses it at once in either case, so
  // C takes Code, while a letter that fits no button is ignored.
  const Case cases[] = {
      {1, "{ENTER}", 1},        {1, "o", 1},                {1, "{ESC}", kWkNoChoice},
      {1, "x{TAB}{ENTER}", 1},  {2, "{ENTER}", 1},          {2, "{TAB}{ENTER}", 2},
      {2, "{TAB}{TAB}{ENTER}", 1}, {2, "{LEFT}{ENTER}", 2}, {2, "s", 2},
      {2, "{ESC}", kWkNoChoice}, {3, "z", 3},               {3, "C", 2},
      {3, "{RIGHT}{RIGHT}{ENTER}", 3}, {3, "{UP}{ENTER}", 3}, {3, "{TAB}{ESC}", kWkNoChoice},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(run_box(c.buttons, c.keys), c.choice) << c.buttons << " " << c.keys;
  }
}

TEST_F(WindowKitTest, ALetterSharedByTwoButtonsChoosesNeither) {
  // The n must neither choose nor move the focus. Tab then goes from the first button to the
  // second; had the n moved to Name, Tab would wrap round to 1.
  use_keys("n{TAB}{ENTER}");
  EXPECT_EQ(wk_button_box_2("Number", "Name", 2, 116, "Search By", 1, 60, 113), 2);
}

TEST_F(WindowKitTest, ButtonBoxIsCentredAndPutsTheScreenBack) {
  fill_screen();
  const ScreenPicture before = picture();
  EXPECT_THROW(run_box(2, ""), KeysRanOut);
  // 60 wide, 7 high: columns 11-70, rows 10-16.
  EXPECT_EQ(ch(10, 11), 201);
  EXPECT_EQ(ch(16, 70), 188);
  EXPECT_EQ(attr(12, 40), 113);
  const std::string message = "All Input Completed. Where to Now?";
  // The message has 34 characters, so (60 - 34) / 2 = 13 cells of the box lie before it.
  EXPECT_EQ(screen().row_bytes(12).substr(10 + (60 - message.size()) / 2, message.size()),
            message);
  const std::string buttons = screen().row_bytes(14);
  EXPECT_NE(buttons.find(" Calculate    Selection Menu "), std::string::npos);
  // Index 8 * 80 + 10 is row 9, column 11, the cell right above the box's corner.
  EXPECT_EQ(ch(9, 11), before.cells[8 * 80 + 10].ch);

  for (const std::string keys : {"{ENTER}", "{ESC}"}) {
    // The box whose wait was broken off above is still on the screen, so the pattern is laid down
    // again to match the picture in before.
    fill_screen();
    run_box(2, keys);
    EXPECT_EQ(picture(), before) << keys;
  }
}

TEST_F(WindowKitTest, ButtonBoxBreaksALongMessageIntoLines) {
  // With " Is Not a Valid" the first line has 55 characters; " Drive" would make it 61, wider than
  // the box, so the break falls at the blank before it.
  const std::string path(40, 'P');
  // Seen while the box waits for its key. Two lines make it 8 high: rows 9-16.
  EXPECT_THROW(wk_button_box_1("Ok", 2, 116, path + " Is Not a Valid Drive or Path Name", 1, 60,
                               113),
               KeysRanOut);
  EXPECT_NE(screen().row_text(11).find(path + " Is Not a Valid"), std::string::npos);
  EXPECT_NE(screen().row_text(12).find("Drive or Path Name"), std::string::npos);
  EXPECT_NE(screen().row_text(14).find(" Ok "), std::string::npos);
}

// --- Files -----------------------------------------------------------------------------------

TEST(WindowKitFiles, FileExistsTellsFilesFromDirectoriesAndNothing) {
  namespace fs = std::filesystem;
  // The process number in the name keeps test programs running at the same time out of each
  // other's directory.
  const fs::path dir = fs::temp_directory_path() / ("wk_files_" + std::to_string(::getpid()));
  fs::create_directories(dir / "sub");
  std::ofstream(dir / "QTFILE.EST") << "x";
  const std::string d = dir.string() + "/";

  EXPECT_EQ(wk_file_exists(d + "QTFILE.EST"), 1);
  EXPECT_EQ(wk_file_exists(d + "qtfile.est"), 1);
  EXPECT_EQ(wk_file_exists(d + "sub"), 2);
  EXPECT_EQ(wk_file_exists(d + "SUB"), 2);
  EXPECT_EQ(wk_file_exists(d), 2);
  EXPECT_EQ(wk_file_exists(d + "HSTFILE.EST"), 0);
  // Only a missing last part of the path counts as plain absence and gives 0. A missing directory
  // on the way there gives the negative error number, and so does a file used as a directory.
  EXPECT_EQ(wk_file_exists(d + "nowhere/QTFILE.EST"), -ENOENT);
  EXPECT_EQ(wk_file_exists(d + "QTFILE.EST/x"), -ENOTDIR);
  // The checks above use EXPECT, which does not leave the test on failure, so the directory is
  // removed even then.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace shop
