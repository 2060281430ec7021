// KORVINE: job costing, started from the "COST" menu and handing back to it.
#include "jobs/korvine/korvine_program.h"

int main() { shop::run_program(shop::korvine::kProgram); }
