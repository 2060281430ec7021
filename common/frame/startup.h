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
// read, neither a hand-over nor SHOP_SETTINGS, or a SHOP_PRINTER_FAULTS that is not one
// (printer_faults.h), is reported on stderr and the program ends with status 2 before it has
// touched any file.
void load_block_at_start();

// A block whose screen colours are both 0 gets foreground 7 (light grey on black).
void settle_block_colours();

// The opening: keyboard flags (Caps Lock on), colours (7 on 0 when both are 0), window kit,
// clearing the screen, the key sorter's data path, the access test, the program's name and the
// error trap, each as the program's row of the variant table says.
void program_startup(ProgramId id);

// Returns when access_value holds the suite's access value; otherwise clears the screen, prints
// "PROGRAM ACCESS DENIED --- NO AUTHORIZATION" at row 13, column 15 and ends the program
// without handing over (status 1).
void access_check();

// The key sorter's test: returns when access_value is not 0; otherwise clears the screen,
// prints "PROGRAM ACCESS DENIED -- NO AUTHORIZATION" at row 13, column 20, pauses 0.1 minutes
// and ends the program (status 1) without handing over.
void sorter_access_check();

// Half the length of firm_heading, with its fraction (21 characters give 10.5).
double heading_half_length();

// The whole life of one of the thirteen programs: the block (started from the shell, the job
// costing also reads its rates from "COSTRATE.TXT" as the "COST" menu does, and ends with
// status 2 and the menu's message on stderr when it cannot), program_startup, then body under
// the error trap. When body returns the program ends (status 0); nothing escapes it
// (run_to_the_end). Does not return.
[[noreturn]] void run_program(ProgramId id, const std::function<void()>& body);

}  // namespace shop
