#pragma once
// The opening every program runs, the start-up access test, and the frame around a program's
// own code.
#include <functional>
#include <string>

#include "common/frame/program_id.h"

namespace shop {

// Fills common_block() for a program that starts: from the carrier when a hand-over started it
// (SHOP_HANDOVER set), else from the shop's settings (SHOP_SETTINGS), as if its menu had handed
// over. A carried screen is put back on the console. A carrier or settings file that cannot be
// read, or neither a hand-over nor SHOP_SETTINGS, is reported on stderr and the program ends
// with status 2 before it has touched any file.
void load_block_at_start();

// The opening: keyboard flags (Caps Lock on), colours (7 on 0 when both are 0), window kit,
// clearing the screen, the access test, the program's name and the error trap, each as the
// program's row of the variant table says.
void program_startup(ProgramId id);

// Returns when access_value holds the suite's access value; otherwise clears the screen, prints
// "PROGRAM ACCESS DENIED --- NO AUTHORIZATION" at row 13, column 15 and ends the program
// without handing over (status 1).
void access_check();

// Half the length of firm_heading, with its fraction (21 characters give 10.5).
double heading_half_length();

// The whole life of one of the thirteen programs: the block, program_startup, then body under
// the error trap. When body returns the program ends (status 0). Does not return.
[[noreturn]] void run_program(ProgramId id, const std::function<void()>& body);

}  // namespace shop
