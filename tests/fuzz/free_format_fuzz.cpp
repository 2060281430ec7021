// Numbers printed without a pattern, in both precisions, from any bits of a double.
#include "common/error/shop_error.h"
#include "common/format/free_format.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(free_format) {
  using namespace shop;
  const double value = fuzz::take_double(input);
  for (NumberPrecision precision : {NumberPrecision::kSingle, NumberPrecision::kDouble}) {
    try {
      const std::string printed = free_format(value, precision);
      fuzz::require(str_form(value, precision) + " " == printed,
                    "the STR$ form is not the free format without its trailing blank");
    } catch (const ShopError&) {
    }
  }
}
