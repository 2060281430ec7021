// LUNDARI: the maintenance schedule, started from the "SCHEDULE" menu and handing back to it.
#include "scheduling/lundari/lundari_program.h"

int main() { shop::run_program(shop::lundari::kProgram); }
