// The kit's reader of typed numbers in each of its readings, and the checks that keep an
// estimate entry's value out of fields it does not fit.
#include "common/forms/typed_number.h"
#include "estimating/typed_number.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(typed_number) {
  using namespace shop;
  const std::string text = fuzz::text_of(input);
  for (const forms::NumberReading& reading :
       {forms::kEstimateEntry, forms::kBinderyEntry, forms::kJobEntry, forms::kRecordText}) {
    forms::typed_number(text, reading);
  }
  const double value = forms::typed_number(text, forms::kEstimateEntry);
  if (auto thousandths = estimating::thousandths_from_inches(value)) {
    fuzz::require(*thousandths >= 0 && *thousandths <= 65535, "thousandths out of range");
  }
  if (auto hundredths = estimating::hundredths_from_inches(value)) {
    fuzz::require(*hundredths >= 0 && *hundredths <= 32767, "hundredths out of range");
  }
  if (auto count = estimating::whole_count(value)) {
    fuzz::require(*count >= 0 && *count <= 32767, "count out of range");
  }
}
