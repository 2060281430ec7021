// ORTELAN, the estimate menu program: the estimate's selection menu and the sections it owns (job
// description, job specifications, paper with the press-sheet yield, job classification); every
// other section is handed to the program that owns it.
#include "estimating/ortelan/ortelan_session.h"

int main() { shop::run_program(shop::ortelan::kProgram); }
