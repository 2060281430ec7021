#pragma once
// The numeric value of a typed text, as the job programs take it from their text fields: the
// kit's reader with the job programs' reading (forms::kJobEntry), held in single precision as
// the programs hold their numbers. "1.5", "-2", ".25", "+3" and "12AB" give 1.5, -2, 0.25, 3 and
// 12; a comma ends the number; a text that begins with no number is 0.
#include <string_view>

namespace shop {

float leading_number(std::string_view text);

}  // namespace shop
