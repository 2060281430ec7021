#pragma once
// Numbers read from typed entries. Every entry of the bindery program is a text entry; where a
// number is wanted its value is the number the text begins with.
#include <string_view>

namespace shop::bindery {

// The number the entry begins with: leading blanks skipped, then an optional sign, digits with
// at most one decimal point and an optional exponent ("E" or "D" with its own sign and digits).
// 0 when the text begins with no number ("", "X1", "-"). Commas are dropped first, so an
// amount typed as "1,250" is 1250, not 1.
double entry_number(std::string_view text);

// Whether a value goes into a 2-byte integer field once rounded to the nearest whole number (a
// half to the even neighbour): -32768 to 32767.
bool fits_int16(double value);

// Whether a value goes into a 4-byte floating-point field (finite, within the single range).
bool fits_single(double value);

}  // namespace shop::bindery
