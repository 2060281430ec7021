// BRISALON: packing slips for a customer's shipment, started from the "COST" menu and handing
// back to it.
#include "shipping/slips/brisalon_program.h"

int main() { shop::run_program(shop::brisalon::kProgram); }
