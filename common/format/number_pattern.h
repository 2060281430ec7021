#pragma once
// Numbers printed through a pattern, as PRINT USING lays out its numeric fields.
#include <string>
#include <string_view>

#include "common/format/number_precision.h"

namespace shop {

// Lays `value` out in a numeric pattern and returns exactly the pattern's width, except on
// overflow. The pattern is one numeric field:
//   [+] [$$ | ** | **$] {# or ,} [. {#}] [+ | -]
// - "#" is a digit place; the number stands right-justified, blanks in front.
// - "." places the point; the number is rounded to the places after it, halves away from
//   zero. A value below 1 gets a 0 before the point when a place is free for it (" 0.50").
// - "$$" adds two places and puts a "$" right before the digits; "**" adds two places and
//   fills the free places in front with "*"; "**$" does both (three places).
// - a "," before the point adds a place and separates thousands with commas ("1,234.50").
// - a leading "+" prints the sign ("+" or "-") before the digits; a trailing "+" prints it
//   after them; a trailing "-" prints "-" after a negative number and a blank after any
//   other. Without these a negative number takes one place for its "-", which stands before
//   a "$" ("-$12.50").
// - a number that does not fit is printed whole with a "%" in front ("%123.46" in "##.##").
// A value that rounds to zero is printed without a sign.
//
// Rounding works on the decimal value as the program would have shown it, not on the binary
// value: the number is first taken to 7 significant digits (single) or 15 (double), then
// rounded to the pattern's places. So 2.675 in "#.##" gives "2.68" in both precisions, as
// it did on the original, while the binary noise of a double (2.67499999999999982) cannot
// pull it down to "2.67".
//
// A pattern that is not a numeric field throws ShopError 5 (illegal function call); a value
// that is not finite throws ShopError 6.
std::string format_using(std::string_view pattern, double value,
                         NumberPrecision precision = NumberPrecision::kSingle);

}  // namespace shop
