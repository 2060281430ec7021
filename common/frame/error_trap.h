#pragma once
// The error trap: the one place where a failure anywhere in a program is reported. Programs run
// their code under it; a ShopError that reaches it is either answered by the program's
// pre-branch (which may resume the program at a named place) or reported by the common course,
// which closes all files and hands over to the program's menu program.
#include <functional>
#include <optional>
#include <string>

#include "common/error/shop_error.h"
#include "common/frame/program_variants.h"

namespace shop {

// From now on failures go to the error trap (program_startup does it for most programs; the
// estimate menu program calls it after reading its first table). Before that a failure is
// reported as the run-time would report an untrapped error and the program ends with status 1.
void arm_error_trap();
bool error_trap_armed();

// Runs body. A failure inside it (a ShopError; any other standard exception counts as error 51)
// goes to the error trap: the common course does not return; a pre-branch that resumes the
// program returns where it goes on (the program's main menu after the disk message box, or
// where a printer prompt answered "A" leads). nullopt: body finished.
std::optional<Continuation> run_guarded(const std::function<void()>& body);

// As run_guarded, for a program's top level: a continuation that the program did not catch
// further in hands over to its menu program.
void run_under_error_trap(const std::function<void()>& body);

// The error trap itself, entered with a failure: runs the pre-branch, then the common course.
// Returns only for a pre-branch that resumes the program, with where it goes on.
Continuation error_trap(const ShopError& error);

// The common course: the ERROR line, the locked-file line for error 70, "Press Any Key to
// Continue", then all files closed and the hand-over to the menu program.
[[noreturn]] void error_trap_common_course(const ShopError& error);

// The program's printer prompt (its form per the variant table), offered by the printer port
// for printer faults 24, 25, 27 and 68: true to retry the failed output, false to abort.
bool printer_prompt_retries(const ShopError& error);

// The text the disk message box names (the search path the user typed), for the quote and
// history look-up programs.
void set_disk_prompt_path(std::string path);
// Writes the empty schedule stamp; the scheduler registers it for its error trap.
void set_schedule_stamp_clearer(std::function<void()> clearer);

// Closes all files and hands over to the current program's menu program.
[[noreturn]] void hand_over_to_menu();

}  // namespace shop
