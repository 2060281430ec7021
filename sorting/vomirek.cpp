// VOMIREK, the key sorter: rebuilds the key files of the customer file or of the receivables job
// file, as sort_selector in the shared block asks, and hands back.
#include "sorting/sorter_frame.h"

int main() { shop::run_program(shop::vomirek::kProgram); }
