#pragma once
// How the thirteen programs differ in their opening, their screen title and their error trap:
// one row a program, looked up by ProgramId. The field editor keeps its own table beside it.
#include <string_view>

#include "common/frame/program_id.h"

namespace shop {

// The start-up access test: the suite's access value (access_check), none, or the key sorter's
// own test, which refuses only a zero value ("PROGRAM ACCESS DENIED -- NO AUTHORIZATION" at
// row 13, column 20, a pause of 0.1 minutes, the end without a hand-over).
enum class AccessTest { kSuiteValue, kNone, kSorter };

// How the error trap's common course ends: "Press Any Key to Continue", a key and the hand-over
// to the menu program; or the key sorter's: " ERROR n IN LINE s OF VOMIREK" at row 13, column 10
// on a cleared screen, a pause of 0.2 minutes and the end of the program (status 1).
enum class TrapCourse { kKeyThenMenu, kPauseThenEnd };

// What a printer fault offers before the common course of the error trap.
enum class PrinterPrompt {
  kNone,
  kAbortOrContinue,   // "PRINTER ERROR. <A>bort Printout, <ENTER>=Continue-->"
  kCorrectThenEnter,  // " PRINTER ERROR. CORRECT THEN <ENTER>=CONTINUE, <A>=ABORT "
  kCheckPrinterOut,   // "PRINTER ERROR - CHECK PRINTER OUT" ... "PRESS <ENTER> TO CONTINUE, <A>BORT -->"
  kWhenReady,         // "PRINTER ERROR - CHECK PRINTER OUT" ... "PRESS ANY KEY WHEN READY TO CONTINUE, <A>bort-->"
};

// Where a program goes on after a printer prompt answered "A", or after a pre-branch that
// resumes the program instead of ending it.
enum class Continuation {
  kHandOverToMenu,        // close all files and hand over to the menu program
  kOptionMenu,            // the program's option menu (box labels, packing slips)
  kMainMenu,              // the program's main menu (quote and history look-up)
  kJobStatusMenu,         // the job status menu
  kAfterBillingPrintout,  // the step after the billing printout (job costing)
  kExitStep,              // the program's exit step (job activity)
};

struct ProgramVariant {
  ProgramId id;
  // Opening.
  bool sets_up_window_kit;
  bool clears_screen_at_start;
  AccessTest access_test;
  bool names_itself_at_start;      // program_name set at start (job costing: at its first open)
  bool sets_work_file_name;        // work_file_name := "PASSB.EST"
  bool arms_error_trap_at_start;   // the estimate menu arms it after its first table is read
  bool fills_empty_data_path;      // data_path := table_path when empty, before the access test
  int declared_slots;              // common-block slots the program declares
  // Screen title.
  bool title_sets_colours;
  bool title_has_maintenance_line;  // "SCHEDULED MAINTENANCE" on row 1, heading on row 2
  // Error trap.
  bool trap_clears_screen;
  bool trap_sets_colours_before_clearing;
  bool trap_locked_file_line;
  PrinterPrompt printer_prompt;
  bool printer_prompt_takes_small_a;  // "a" aborts as well as "A"
  Continuation printer_abort_goes_to;
  bool disk_prompt;                   // errors 71 and 68 in a message box, back to the main menu
  bool file_not_found_line;           // error 53 as "FILE NOT FOUND"
  bool clears_schedule_stamp;         // writes the empty schedule stamp before the key prompt
  TrapCourse trap_course;
  std::string_view menu_program;      // where the error trap hands over to
};

const ProgramVariant& program_variant(ProgramId id);

}  // namespace shop
