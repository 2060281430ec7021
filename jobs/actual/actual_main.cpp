// ACTUAL: actual hours entry, started from the "COST" menu and handing back to it.
#include "common/frame/program_id.h"
#include "common/frame/startup.h"
#include "jobs/actual/actual_program.h"

int main() { shop::run_program(shop::ProgramId::kActual, [] { shop::run_actual_hours(); }); }
