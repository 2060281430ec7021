/*
 * Turns a failure in a program's code into a message and a way on. run_guarded() runs the body,
 * catches what it throws and picks the course: error_trap() once the trap is armed, untrapped()
 * before that, fail_inside_trap() when the trap is already at work. error_trap() either answers a
 * disk error and returns a continuation or enters the common course, which does not return. The
 * current program's variant selects the branches, and the flags are kept in the runtime's
 * TrapState. Printer faults are answered separately, by the handler that arm_error_trap()
 * installs.
 */
#include "common/frame/error_trap.h"

#include <exception>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/format/free_format.h"
#include "common/forms/colours.h"
#include "common/frame/current_program.h"
#include "common/frame/hand_over.h"
#include "common/frame/program_end.h"
#include "common/printer/printer.h"
#include "common/records/record_file.h"
#include "common/runtime/runtime.h"
#include "common/window_kit/window_kit.h"

namespace shop {

namespace {

TrapState& trap() { return runtime().trap; }

const ProgramVariant& variant() { return program_variant(current_program()); }

std::string error_line(const ShopError& error) {
  return "ERROR" + free_format(error.number()) + " IN LINE" + free_format(error.step()) + " OF " +
         std::string(program_name_of(current_program()));
}

// An error while the trap itself runs never enters it again: the program ends.
[[noreturn]] void fail_inside_trap(const char* what) {
  // Goes to stderr and not through the console, whose own failure may be what led here.
  report_on_stderr("error inside the error trap of " +
                   std::string(program_name_of(current_program())) + ": " + what);
  end_program(1);
}

[[noreturn]] void untrapped(const ShopError& error) {
  Screen& screen = console().screen();
  screen.new_line();
  screen.print(error_line(error));
  end_program(1);
}

// A hand-over to the menu is carried out here and does not return; any other continuation goes
// back to the caller of run_guarded().
Continuation after_printer_abort() {
  Continuation next = variant().printer_abort_goes_to;
  if (next == Continuation::kHandOverToMenu) hand_over_to_menu();
  return next;
}

}  // namespace

// The current program must be set before this call, because its variant decides whether a printer
// fault handler is installed.
void arm_error_trap() {
  trap().armed = true;
  if (variant().printer_prompt != PrinterPrompt::kNone) {
    printer().set_fault_handler([](const ShopError& error) {
      // An error that is no printer error is thrown on, so it is handled as an ordinary failure
      // and no printer prompt appears.
      if (!is_printer_error(error.number())) throw error;
      return printer_prompt_retries(error) ? PrinterFaultAnswer::kRetry : PrinterFaultAnswer::kAbort;
    });
  }
}

bool error_trap_armed() { return trap().armed; }

void set_disk_prompt_path(std::string path) { trap().disk_prompt_path = std::move(path); }
void set_schedule_stamp_clearer(std::function<void()> clearer) {
  trap().schedule_stamp_clearer = std::move(clearer);
}

void hand_over_to_menu() {
  // The files are closed first, since control does not come back from hand_over().
  close_all_files();
  hand_over(std::string(variant().menu_program));
}

std::optional<Continuation> run_guarded(const std::function<void()>& body) {
  ShopError failure(0, "");
  try {
    body();
    return std::nullopt;
  } catch (const PrinterAbort&) {
    // An aborted printout is no failure to report: it returns from here without entering the trap
    // or printing an ERROR line.
    return after_printer_abort();
  } catch (const ShopError& error) {
    failure = error;
  } catch (const std::exception& fault) {
    // A fault of the program itself (an index out of range, no memory left) is a run-time
    // error like any other: reported, and the block handed on, instead of an abort.
    failure = ShopError(err::kInternalError, fault.what());
  }
  // Tested before the armed flag, so that a guarded body run by the trap itself ends the program
  // on failure and does not start a second trap.
  if (trap().in_trap) fail_inside_trap(failure.what());
  if (!trap().armed) untrapped(failure);
  return error_trap(failure);
}

void run_under_error_trap(const std::function<void()>& body) {
  if (run_guarded(body)) hand_over_to_menu();
}

Continuation error_trap(const ShopError& error) {
  trap().in_trap = true;
  try {
    const ProgramVariant& v = variant();
    if (v.disk_prompt &&
        (error.number() == err::kDiskNotReady || error.number() == err::kDeviceUnavailable)) {
      wk_button_box_1("Ok", 2, 116, trap().disk_prompt_path + " Is Not Available or No Disk Inserted",
                      1, 60, 113);
      // Must be reset before returning, because the program goes on from here; left set, the next
      // failure would count as one inside the trap and end the program.
      trap().in_trap = false;
      return Continuation::kMainMenu;
    }
    error_trap_common_course(error);
  } catch (const std::exception& inner) {
    fail_inside_trap(inner.what());
  }
}

// The key sorter's course: the error on a cleared screen for a moment, then the end.
[[noreturn]] void pause_then_end(const ShopError& error) {
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(13, 10, " ERROR " + free_format(error.number()) + " IN LINE " +
                              free_format(error.step()) + " OF " +
                              std::string(program_name_of(current_program())));
  // 0.2 minutes is 12 seconds. No key is awaited, and the program then ends with status 1 without
  // going to the menu program.
  pause_minutes(0.2);
  end_program(1);
}

void error_trap_common_course(const ShopError& error) {
  // Set here as well, because this function can be called directly and not only through
  // error_trap().
  trap().in_trap = true;
  const ProgramVariant& v = variant();
  Screen& screen = console().screen();
  try {
    if (v.trap_course == TrapCourse::kPauseThenEnd) pause_then_end(error);
    // This line replaces the ERROR line, and on this branch the stamp clearer and the locked-file
    // line are skipped too.
    if (v.file_not_found_line && error.number() == err::kFileNotFound) {
      screen.clear();
      screen.print_at(1, 1, "FILE NOT FOUND");
    } else {
      if (v.trap_clears_screen) {
        if (v.trap_sets_colours_before_clearing) forms::use_normal_colours();
        screen.clear();
      }
      screen.print_at(12, 2, error_line(error));
      // Runs after the ERROR line is printed. The clearer is optional: an empty function is not
      // called, and an exception from it ends the program through the catch below.
      if (v.clears_schedule_stamp && trap().schedule_stamp_clearer) trap().schedule_stamp_clearer();
      if (error.number() == err::kPermissionDenied && v.trap_locked_file_line) {
        forms::use_normal_colours();
        screen.print_at(13, 5, "Error attempting to open a LOCKED file");
      }
    }
    screen.print_at(14, 2, "Press Any Key to Continue");
    console().read_key();
    hand_over_to_menu();
  } catch (const std::exception& inner) {
    fail_inside_trap(inner.what());
  }
}

// The error itself plays no part in the prompt or the answer; the variant alone selects the
// wording.
bool printer_prompt_retries(const ShopError&) {
  const ProgramVariant& v = variant();
  Screen& screen = console().screen();
  const CommonBlock& block = common_block();
  int fg = block.foreground_colour();
  int bg = block.background_colour();
  switch (v.printer_prompt) {
    case PrinterPrompt::kAbortOrContinue:
      screen.clear();
      screen.print_at(10, 10, "PRINTER ERROR. <A>bort Printout, <ENTER>=Continue-->");
      break;
    case PrinterPrompt::kCorrectThenEnter: {
      // The pair is swapped for the clear and then set back, so rows 10 to 12 are printed in the
      // normal pair; the message is padded to 80 characters to fill its row like the blank ones
      // around it.
      screen.set_colors(bg, fg);
      screen.clear();
      screen.set_colors(fg, bg);
      screen.print_at(10, 1, std::string(80, ' '));
      screen.print_at(12, 1, std::string(80, ' '));
      std::string line = " PRINTER ERROR. CORRECT THEN <ENTER>=CONTINUE, <A>=ABORT ";
      line.resize(80, ' ');
      screen.print_at(11, 1, line);
      if (v.id == ProgramId::kActual) screen.locate(20, 20);
      break;
    }
    case PrinterPrompt::kCheckPrinterOut:
      forms::use_normal_colours();
      screen.clear();
      screen.print_at(10, 10, "PRINTER ERROR - CHECK PRINTER OUT");
      screen.new_line();
      screen.new_line();
      screen.print("PRESS <ENTER> TO CONTINUE, <A>BORT -->");
      break;
    case PrinterPrompt::kWhenReady:
      screen.clear();
      screen.print_at(10, 10, "PRINTER ERROR - CHECK PRINTER OUT");
      screen.new_line();
      screen.new_line();
      screen.print("PRESS ANY KEY WHEN READY TO CONTINUE, <A>bort-->");
      break;
    case PrinterPrompt::kNone:
      // Counts as an abort without asking. arm_error_trap() installs no handler for this variant.
      return false;
  }
  int key = console().read_key();
  // Every key other than the abort letter means retry, ENTER and ESC included. A small "a" also
  // retries unless the variant takes it as an abort.
  bool abort = key == 'A' || (key == 'a' && v.printer_prompt_takes_small_a);
  return !abort;
}

}  // namespace shop
