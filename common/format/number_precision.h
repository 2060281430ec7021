#pragma once
// How many digits a number carries when it is turned into text. The programs kept their
// numbers in single precision unless a variable was declared double, so single is the usual
// choice; values that came from 8-byte fields or double variables are shown with double.
namespace shop {

enum class NumberPrecision {
  kSingle,  // 4-byte numbers: 7 significant digits, exponent letter "E"
  kDouble,  // 8-byte numbers: 16 significant digits, exponent letter "D"
};

}  // namespace shop
