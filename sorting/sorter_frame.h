#pragma once
// VOMIREK around its passes: its opening and access test are its row of the variant table
// (program_variants.h) and its error trap the pause-then-end course there; what is its own is the
// dispatch on sort_selector and the hand-back.
#include "common/runner/screen_runner.h"

namespace shop::sorting {

// What sort_selector asks for, rounded to the nearest whole number (a half to the even
// neighbour): 1 customers, 2 jobs, anything else nothing.
enum class SortSelection { kCustomers, kJobs, kNothing };
SortSelection sort_selection(float sort_selector);

// Closes all files; with the prompt asked for and no_swap_flag not "Y" shows the program-disk
// prompt; then hands over to return_program when it is not empty, else to next_program.
[[noreturn]] void chain_back(bool with_program_disk_prompt);

}  // namespace shop::sorting

namespace shop::vomirek {

// The sorter has one screen: the passes sort_selector asks for, then the hand-back (with the
// program-disk prompt after the customer passes and after nothing sorted, without it after the
// job passes).
struct Session {};
enum class Place { kSort };

extern const ProgramScreens<Session, Place> kProgram;

}  // namespace shop::vomirek
