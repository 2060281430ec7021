// The estimate programs' reader of typed numbers, and the checks that keep its values out of
// fields they do not fit.
#include <cmath>

#include "estimating/typed_number.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(typed_number) {
  using namespace shop::estimating;
  const double value = typed_value(shop::fuzz::text_of(input));
  if (auto thousandths = thousandths_from_inches(value)) {
    shop::fuzz::require(*thousandths >= 0 && *thousandths <= 65535, "thousandths out of range");
  }
  if (auto hundredths = hundredths_from_inches(value)) {
    shop::fuzz::require(*hundredths >= 0 && *hundredths <= 32767, "hundredths out of range");
  }
  if (auto count = whole_count(value)) {
    shop::fuzz::require(*count >= 0 && *count <= 32767, "count out of range");
  }
}
