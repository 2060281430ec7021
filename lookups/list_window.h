#pragma once
// The window every look-up list draws in, its help lines, and the pick list inside it, with the
// layout of each program's copy of the module (the box-label program's copy is laid out a row
// shorter).
#include <string>
#include <vector>

#include "common/frame/program_id.h"

namespace shop {

// Window 1 on columns 1-79, rows 2-25, single frame, attribute 23; its inner area is 77 columns
// by 22 rows, positions counted from 0.
constexpr int kListWindow = 1;
constexpr int kListWindowAttribute = 23;
constexpr int kListWindowInnerWidth = 77;
// The attribute of the help lines.
constexpr int kHelpAttribute = 71;

// How one program's copy of the look-up module lays out its lists.
struct ListLayout {
  int help_row;            // the row of " ENTER=Select, F1=Next Screen, ..." in the paged lists
  bool scroll_line;        // the " HOME=Top of Screen, ..." line on row 21
  int list_height;         // rows of the paged lists' pick list
  bool tax_help_centred;   // tax districts: help centred on row 19 with the scroll line, else
                           // at column 23 of row 18 without it
};

// The layout of the program's copy (the standard one for every program but the box labels).
const ListLayout& list_layout(ProgramId program);
// The layout of the running program's copy.
const ListLayout& list_layout();

// Forgets all windows and opens the list window with the title in its top frame line. The
// window is opened without saving what lies under it, so the caller draws its screen again.
void open_list_window(const std::string& title);

// The help line of the paged lists and, where the layout has it, the scroll line.
void show_paged_list_help(const ListLayout& layout);
// The scroll line centred on row 21: " HOME=Top of Screen, END=Bottom of Screen, ↑ or ↓ to Scroll ".
void show_scroll_line();
// " ENTER=Select,  <ESC>=Exit " at a place, or centred on the row when column is negative.
void show_select_or_exit_help(int column, int row);

// Where and how the pick list stands in the list window.
struct PickListShape {
  int column = 4;
  int row = 1;
  int column_width = 67;
  int height = 16;
  int item_columns = 1;
};

// What the user did in the pick list.
struct PickListOutcome {
  bool chosen = false;  // ENTER on an item
  int item = 0;         // the item chosen, from 0
  int key = 0;          // otherwise the key that left the list: ESC, or one of `leaving_keys`
};

// Shows items (at least one) as the list window's pick list, item first_shown (from 1)
// highlighted, and lets the user move in it until ENTER, ESC or one of leaving_keys; any other
// key stays with the list. The list's pop-up is closed before returning.
PickListOutcome run_pick_list(const std::vector<std::string>& items, int first_shown,
                              const PickListShape& shape, const std::vector<int>& leaving_keys);

}  // namespace shop
