#pragma once
// HASKIRO, the estimate's bindery program: the BINDERY section (operations per part) and the
// EXTRA CHARGES & OVERTIME section (miscellaneous lines and overtime percentages per part), the
// estimate's SELECTION MENU, and the hand-overs to the other estimate programs.
//
// The program is a table of three screens (kProgram), which the screen runner runs after the
// opening: its start opens the work file and reads from record 1 where to begin; each section
// goes from screen to screen until the user leaves it for another section, and every way out of
// the program is a hand-over.
#include <array>
#include <optional>
#include <string>

#include "common/records/record_file.h"
#include "common/runner/screen_runner.h"
#include "estimating/bindery/bindery_operation_table.h"
#include "estimating/bindery/bindery_work_file.h"
#include "estimating/selection_code.h"

namespace shop::haskiro {

using namespace bindery;

// The error report's "IN LINE" numbers: the screen or stage the program is at.
namespace step {
constexpr int kStart = 100;
constexpr int kSelectionMenu = 300;
constexpr int kPartChooser = 400;
constexpr int kOperationList = 500;
constexpr int kOperationScreen = 600;
constexpr int kMiscLines = 700;
constexpr int kLineEditor = 750;
constexpr int kOvertime = 800;
constexpr int kClosingBox = 850;
}  // namespace step

// The selection codes (shared with the other estimate programs).
namespace selection = estimating::selection_code;

enum class Place { kBindery, kMisc, kMenu };

class HaskiroSession {
 public:
  // The start from the work file on: opens table_path + work_file_name, reads the selection code
  // and the number of parts from record 1 and each part's description, and gives the section
  // the code names (0 or 8 bindery, 9 miscellaneous, anything else the menu).
  Place start();

  // The three screens.
  Place selection_menu();  // selection_menu.cpp
  Place bindery_section();  // bindery_screens.cpp
  Place misc_section();     // misc_screens.cpp

 private:
  enum class Chooser { kPart, kEsc, kEnter, kPrevious };
  // Where an item of the first run or an item editor ended.
  enum class ItemEnd { kEnter, kEsc, kF9 };

  // part_chooser.cpp
  Chooser choose_part_screen(int section);
  void make_current(int part);
  bool has_bindery_entries() const;
  bool has_misc_entries() const;

  // bindery_screens.cpp
  void open_bindery_table();
  void show_operation_list();
  void operation_screen(int slot);
  void prepare_operation_values(BinderySlot& slot) const;
  void show_operation_screen(int slot);
  void show_operation_values(int slot);
  ItemEnd edit_operation_item(int slot, int item);
  bool item_shown(int item) const;

  // misc_screens.cpp
  void show_misc_screen();
  void show_misc_line(int line);
  bool edit_misc_line(int line);  // false when the editor went back to the line menu early
  enum class OvertimeExit { kMisc, kMenu };
  OvertimeExit overtime_screen();
  void show_overtime_screen();
  bool several_multiples() const { return header_.multiples > 1; }

  RecordFile work_file_;                          // file 1: the estimate work file
  RecordFile table_;                              // file 2: the bindery operation table
  int code_ = 0;                                  // the selection code in memory
  int parts_ = 0;                                 // number of parts of the estimate
  int current_ = 1;                               // the current part
  std::array<std::string, 3> part_descriptions_;  // read once at start, for the part chooser
  PartHeader header_;                             // the current part's header fields
  BinderyPart values_;  // the current part's bindery and miscellaneous values
  std::optional<std::array<std::string, kBinderyOperationCount>> operation_names_;
  BinderyOperation operation_;  // the operation whose screen is open
};

extern const ProgramScreens<HaskiroSession, Place> kProgram;

}  // namespace shop::haskiro
