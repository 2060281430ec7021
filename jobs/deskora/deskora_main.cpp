// DESKORA: the job status report, started from the "SCHEDULE" menu and handing back to it.
#include "jobs/deskora/deskora_program.h"

int main() { shop::run_program(shop::deskora::kProgram); }
