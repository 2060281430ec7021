#pragma once
// The value of a number written as text in a record field, as the shop's programs took it: blanks
// (and tabs and line feeds) anywhere are passed over, then an optional sign, digits with at most
// one decimal point and an optional exponent (E or D); reading stops at the first other
// character. A text without digits is worth 0.
#include <string_view>

namespace shop {

double number_text_value(std::string_view text);

}  // namespace shop
