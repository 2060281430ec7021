// The look-up lists' reader of numbers written as text in record fields.
#include "lookups/number_text.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(number_text) { shop::number_text_value(shop::fuzz::text_of(input)); }
