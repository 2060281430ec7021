#pragma once
// VOMIREK around its passes: its own start (no window kit, no clearing of the screen), its own
// access test and error trap, the dispatch on sort_selector and the hand-back.
#include "common/error/shop_error.h"

namespace shop::sorting {

// What sort_selector asks for, rounded to the nearest whole number (a half to the even
// neighbour): 1 customers, 2 jobs, anything else nothing.
enum class SortSelection { kCustomers, kJobs, kNothing };
SortSelection sort_selection(float sort_selector);

// The start: Caps Lock on, the colours (foreground 7 when both are 0; the screen is not
// cleared), data_path := table_path when data_path is empty (the block is handed on so), then
// sort_access_check.
void sorter_start();

// Returns when access_value is not 0; otherwise clears the screen, prints "PROGRAM ACCESS DENIED
// -- NO AUTHORIZATION" at row 13, column 20, pauses 0.1 minutes and ends the program (status 1)
// without handing over.
void sort_access_check();

// The error handler of the whole program: clears the screen, prints " ERROR ", the number,
// " IN LINE ", the step and " OF VOMIREK" at row 13, column 10 (both numbers with a blank before
// and after), pauses 0.2 minutes and ends the program (status 1) without handing over.
[[noreturn]] void sort_error_trap(const ShopError& error);

// Closes all files; with the prompt asked for and no_swap_flag not "Y" shows the program-disk
// prompt; then hands over to return_program when it is not empty, else to next_program.
[[noreturn]] void chain_back(bool with_program_disk_prompt);

// The whole program: the block, the start, then under sort_error_trap the passes sort_selector
// asks for and the hand-back (with the program-disk prompt after the customer passes and after
// nothing sorted, without it after the job passes).
[[noreturn]] void run_vomirek();

}  // namespace shop::sorting
