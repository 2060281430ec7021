#pragma once
// The checks that keep a typed value out of a field it does not fit. The estimate screens take
// numbers through text fields (read by forms::typed_number in forms::kEstimateEntry); a value
// that would not fit its field is refused at the prompt and asked again, never left to fail when
// the part is saved.
#include <optional>
#include <string_view>

namespace shop::estimating {

// A length in inches as whole thousandths (rounded half to even), when it fits a biased size:
// 0 to 65535 (65.535 inches). Nothing for a negative, larger or non-finite length.
std::optional<long> thousandths_from_inches(double inches);

// A length in inches as whole hundredths (rounded half to even), when it fits a 2-byte integer
// and is not negative (0 to 327.67 inches).
std::optional<int> hundredths_from_inches(double inches);

// A count rounded half to even, when it is 0 to 32767.
std::optional<int> whole_count(double value);

}  // namespace shop::estimating
