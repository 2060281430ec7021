#pragma once
// Numbers printed without a pattern, as the original run-time printed them.
#include <string>

#include "common/format/number_precision.h"

namespace shop {

// The free format of PRINT: a blank (or "-") before the digits and one blank after them.
// Whole numbers have no point (" 12 "), a fraction below 1 has no 0 before the point
// (" .5 ", "-.25 "). At most 7 significant digits in single precision, 16 in double; a value
// that would need more digits before the point, or more than that many places after it, is
// shown as mantissa and exponent: " 1.234568E+07 ", " 1E-08 " (double uses "D": " 1D+17 ").
// Throws ShopError 6 for a value that is not finite or too large for single precision.
std::string free_format(double value, NumberPrecision precision = NumberPrecision::kSingle);

// The text STR$ gives: as free_format but without the trailing blank (" 12", "-.5").
std::string str_form(double value, NumberPrecision precision = NumberPrecision::kSingle);

}  // namespace shop
