// The job programs' reader of the number a typed text begins with.
#include "jobs/entry/leading_number.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(leading_number) { shop::leading_number(shop::fuzz::text_of(input)); }
