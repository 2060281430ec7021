// Numbers printed through a pattern: a double's bits, a precision and the pattern.
#include "common/error/shop_error.h"
#include "common/format/number_pattern.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(number_pattern) {
  using namespace shop;
  const double value = fuzz::take_double(input);
  // An even byte picks single precision, an odd one double; with no bytes left it is single and
  // the pattern is empty.
  const fuzz::Choice precision = fuzz::choose(input, 2);
  const std::string pattern = fuzz::text_of(precision.rest);
  try {
    const std::string printed = format_using(
        pattern, value, precision.kind == 0 ? NumberPrecision::kSingle : NumberPrecision::kDouble);
    // Printing 12 through "##" must give two characters; another length passes only if the text
    // holds a percent sign.
    fuzz::require(printed.size() == pattern.size() || printed.find('%') != std::string::npos,
                  "a number that fits its pattern is not as wide as the pattern");
  } catch (const ShopError&) {
  }
}
