// The box labels' numbers: a double's bits and a mask. The text is as wide as the mask unless
// the digits need more places, and the value comes back rounded so that laying it out again
// gives the same text and the same value.
#include <cmath>
#include <cstring>

#include "common/error/shop_error.h"
#include "shipping/print_control/format_number.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(format_number) {
  using namespace shop;
  double value = fuzz::take_double(input);
  const std::string mask = fuzz::text_of(input);
  std::string text;
  try {
    text = pcf::format_number(value, mask);
  } catch (const ShopError& e) {
    fuzz::allow_only(e, {err::kOverflow});  // a value that is no number
    return;
  }
  fuzz::require(text.size() >= mask.size(), "a number narrower than its mask");
  double again = value;
  fuzz::require(pcf::format_number(again, mask) == text, "the rounded value lays out otherwise");
  fuzz::require(std::memcmp(&again, &value, sizeof value) == 0 || again == value,
                "the rounded value rounds again to another");
}
