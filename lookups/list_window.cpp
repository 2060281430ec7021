/*
 * Draws the list window and its help lines, and runs a pick list in it as a form, turning what the
 * form reports into a chosen item or a leaving key. Rows differ by program, so list_layout looks
 * the program up in a small table. The help lines and run_pick_list address kListWindow by number,
 * so open_list_window has to come first.
 */
#include "lookups/list_window.h"

#include <algorithm>
#include <array>

#include "common/console/keys.h"
#include "common/frame/current_program.h"
#include "common/window_kit/window_kit.h"

namespace shop {

namespace {

constexpr ListLayout kStandardLayout{19, true, 16, true};
// One row less of list moves the help line up from row 19 to 18.
constexpr ListLayout kBoxLabelLayout{18, false, 15, false};

struct ProgramLayout {
  ProgramId program;
  const ListLayout* layout;
};

// The programs whose copy differs from the standard layout.
constexpr std::array<ProgramLayout, 1> kProgramLayouts = {{
    {ProgramId::kQuentaro, &kBoxLabelLayout},
}};

// The last of the window's 22 inner rows, counted from 0.
constexpr int kScrollRow = 21;
constexpr int kPagedHelpColumn = 3;

// The pick list's colours: highlight, frame, items; double frame.
constexpr int kHighlightAttribute = 64;
constexpr int kFrameAttribute = 49;
constexpr int kItemAttribute = 113;
constexpr int kListBorder = 2;

}  // namespace

// A program without a row in the table gets the standard layout. The reference stays valid, as
// both layouts are constants of static lifetime.
const ListLayout& list_layout(ProgramId program) {
  for (const ProgramLayout& row : kProgramLayouts) {
    if (row.program == program) return *row.layout;
  }
  return kStandardLayout;
}

const ListLayout& list_layout() { return list_layout(current_program()); }

void open_list_window(const std::string& title) {
  wk_reset_windows();
  wk_open_window(1, 2, 79, 25, 1, kListWindowAttribute, title, 0, kListWindow);
}

void show_scroll_line() {
  // Bytes 24 and 25 are the up and down arrows of the PC character set.
  wk_print_centred(kListWindow, kScrollRow, kHelpAttribute,
                   " HOME=Top of Screen, END=Bottom of Screen, " + std::string(1, '\x18') +
                       " or " + std::string(1, '\x19') + " to Scroll ");
}

void show_paged_list_help(const ListLayout& layout) {
  wk_print_at(kListWindow, kPagedHelpColumn, layout.help_row, kHelpAttribute,
              " ENTER=Select, F1=Next Screen, F2=Prior Screen, F3=Search, <ESC>=Exit ");
  if (layout.scroll_line) show_scroll_line();
}

void show_select_or_exit_help(int column, int row) {
  const std::string help = " ENTER=Select,  <ESC>=Exit ";
  if (column < 0) {
    wk_print_centred(kListWindow, row, kHelpAttribute, help);
  } else {
    wk_print_at(kListWindow, column, row, kHelpAttribute, help);
  }
}

PickListOutcome run_pick_list(const std::vector<std::string>& items, int first_shown,
                              const PickListShape& shape, const std::vector<int>& leaving_keys) {
  wk_form_begin(kListWindow, 1, 1);
  wk_form_pick_list(1, shape.column, shape.row, shape.column_width, shape.height,
                    shape.item_columns, first_shown, static_cast<int>(items.size()), items,
                    kHighlightAttribute, kFrameAttribute, kItemAttribute, kListBorder);
  PickListOutcome outcome;
  for (;;) {
    // Both are set afresh on each pass, so nothing from a key that stayed with the list carries
    // over into the next run.
    int status = 1;
    int result = 0;
    wk_form_run(1, status, result);
    if (status == 1) {
      outcome.chosen = true;
      // The form counts items from 1, the outcome from 0: result 3 becomes item 2.
      outcome.item = result - 1;
      break;
    }
    // ESC is tested apart from leaving_keys, so it ends the list even when the caller passes none.
    // Other keys run the form again.
    const bool leaves = result == keys::kEsc ||
                        std::find(leaving_keys.begin(), leaving_keys.end(), result) !=
                            leaving_keys.end();
    // A failing run reports key 0; leave rather than loop on it.
    if (leaves || result == 0) {
      // Key 0 is handed on as ESC, so callers need no separate case for a failed run.
      outcome.key = result == 0 ? keys::kEsc : result;
      break;
    }
  }
  wk_close_popup();
  return outcome;
}

}  // namespace shop
