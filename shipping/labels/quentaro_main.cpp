// QUENTARO: box labels for a customer's shipment, started from the "COST" menu and handing
// back to it.
#include "shipping/labels/quentaro_program.h"

int main() { shop::run_program(shop::quentaro::kProgram); }
