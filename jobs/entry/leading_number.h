#pragma once
// The numeric value of a typed text, as the job programs take it from their text fields.
#include <string_view>

namespace shop {

// The value of the number at the start of the text: blanks before it skipped, then an optional
// sign, digits and one decimal point ("1.5", "-2", ".25", "+3" and "12AB" give 1.5, -2, 0.25,
// 3 and 12). 0 when the text does not begin with a number (an empty text, "X", "-"). The value
// is held in single precision, as the programs hold their numbers.
float leading_number(std::string_view text);

}  // namespace shop
