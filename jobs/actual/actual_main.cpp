// ACTUAL: actual hours entry, started from the "COST" menu and handing back to it.
#include "jobs/actual/actual_program.h"

int main() { shop::run_program(shop::actual::kProgram); }
