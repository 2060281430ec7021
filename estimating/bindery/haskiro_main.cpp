// HASKIRO: the estimate's bindery, extra charges and overtime sections.
#include "estimating/bindery/haskiro_session.h"

int main() { shop::run_program(shop::haskiro::kProgram); }
