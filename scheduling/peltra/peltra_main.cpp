// PELTRA: the production schedule, started from the "SCHEDULE" menu.
#include "scheduling/peltra/peltra_program.h"

int main() { shop::run_program(shop::peltra::kProgram); }
