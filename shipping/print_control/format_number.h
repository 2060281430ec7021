#pragma once
// The box labels' numbers: a value laid out in a mask of "#" digit places with optional
// decimals, rounding and thousands commas. Unlike the patterns of number_pattern.h, the mask
// may carry text before its first "#" and after its last one, and commas come in by the
// digits, not by the mask.
#include <string>
#include <string_view>

namespace shop::pcf {

// The value rounded to the mask's decimals (halves up) and laid out in the mask:
//   - prefix (before the first "#") and suffix (after the last "#") are kept as they stand;
//   - the digits stand right-justified in the body between them, blanks in front;
//   - a "." in the body gives that many decimals after it (a value below 1 has no 0 before
//     the point: ".05");
//   - thousands commas: the comma before the last group of three goes in when at least two
//     digits stand before that group (5000 stays "5000", 15000 becomes "15,000"); every comma
//     further left goes in wherever a digit stands before it (1234567: "1,234,567").
// The result is as wide as the mask, except that leading digits are never cut: where the
// commas would make the text wider than the mask they are left out, and a number with more
// digits than the mask has places is returned whole, wider than the mask.
// `value` comes back rounded to the mask's decimals.
std::string format_number(double& value, std::string_view mask);

}  // namespace shop::pcf
