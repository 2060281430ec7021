#pragma once
// An amount or a quantity typed into a text field, taken only when the entry is a number and
// nothing else: an optional sign, digits with at most one decimal point, commas between the
// digits (dropped, "1,250.00" is 1250), blanks before and after. Anything else ("ABC", "12A",
// "$5", an empty entry) is no number, so the screen keeps the value it had instead of reading
// the text as 0 or as the digits it begins with.
#include <optional>
#include <string_view>

namespace shop::forms {

std::optional<double> entered_number(std::string_view text);

}  // namespace shop::forms
