#pragma once
// What a typed entry means as a number, and the checks that keep a value out of a field it does
// not fit. The estimate screens take numbers through text fields; a value that would not fit its
// field is refused at the prompt and asked again, never left to fail when the part is saved.
#include <optional>
#include <string_view>

namespace shop::estimating {

// The number an entry begins with, as the estimate programs read a typed value (the kit's
// reader, forms::kEstimateEntry): leading blanks skipped, an optional sign, digits with one
// decimal point, an optional exponent ("E" or "D"); commas dropped first, so "1,000" is 1000.
// 0 when the entry begins with no number; a number too large for a double is infinite.
double typed_value(std::string_view text);

// A length in inches as whole thousandths (rounded half to even), when it fits a biased size:
// 0 to 65535 (65.535 inches). Nothing for a negative, larger or non-finite length.
std::optional<long> thousandths_from_inches(double inches);

// A length in inches as whole hundredths (rounded half to even), when it fits a 2-byte integer
// and is not negative (0 to 327.67 inches).
std::optional<int> hundredths_from_inches(double inches);

// A count rounded half to even, when it is 0 to 32767.
std::optional<int> whole_count(double value);

}  // namespace shop::estimating
