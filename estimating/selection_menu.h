#pragma once
// The estimate's SELECTION MENU, one screen shared by the two estimate programs: the sections of
// an estimate by number, ESC back to the estimating menu KALUMER, F9 to a fresh estimate
// (NUVELTAS), F1 for all sections in order. A program runs its own sections; a choice of
// another program's section stores the code in record 1 of the work file and hands the estimate
// to that program, and 10 sends it to the calculation.
#include <string_view>

#include "common/records/record_file.h"

namespace shop::estimating {

// How a program answers the menu's choices.
struct SelectionRoutes {
  int all_sections_code;             // the code F1 stands for
  bool (*is_own)(int code);          // the program's own sections, which the menu returns
  std::string_view (*owner)(int code);  // the program that owns another section's code
};

// Draws the menu and takes choices until one is the program's own, and returns its code.
// Entries that are no choice (a number outside 0 to 11, a fraction) are asked again; an empty
// entry is 0, all sections.
int selection_menu(RecordFile& work_file, const SelectionRoutes& routes);

}  // namespace shop::estimating
