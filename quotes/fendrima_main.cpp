// FENDRIMA: the quote look-up, started from the estimating menu KALUMER.
#include "quotes/lookup_program.h"

int main() { shop::run_program(shop::quotes::kQuoteLookupProgram); }
