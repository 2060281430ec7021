// MIRANOK: the job activity report, started from the "COST" menu and handing back to it.
#include "jobs/miranok/miranok_program.h"

int main() { shop::run_program(shop::miranok::kProgram); }
