#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "shipping/print_control/format_number.h"

namespace shop::pcf {
namespace {

struct MaskCase {
  double value;
  const char* mask;
  const char* text;
  double rounded;  // what comes back in value
};

void expect_laid_out(const std::vector<MaskCase>& cases) {
  for (const MaskCase& c : cases) {
    double value = c.value;
    EXPECT_EQ(format_number(value, c.mask), c.text) << c.value << " in " << c.mask;
    EXPECT_DOUBLE_EQ(value, c.rounded) << c.value << " in " << c.mask;
  }
}

TEST(FormatNumber, LaysTheValueOutInTheMask) {
  const std::vector<MaskCase> cases = {
      // Rounding to the mask's decimals, halves up; no 0 before the point.
      {1234.567, "#####.##", " 1234.57", 1234.57},
      {0.05, "##.##", "  .05", 0.05},
      {0.25, "##.##", "  .25", 0.25},
      {0, "##.##", "  .00", 0},
      {0.5, "###", "  1", 1},
      {999.5, "####", "1000", 1000},
      {2.675, "#.##", "2.68", 2.68},
      {12.4, "###", " 12", 12},
      {0, "####", "   0", 0},
      {7, "###.", "  7.", 7},
      // Thousands commas: not in a number of four digits, before each group of three in
      // longer ones.
      {5000, "######", "  5000", 5000},
      {15000, "######", "15,000", 15000},
      {150000, "#######", "150,000", 150000},
      {1234567, "##########", " 1,234,567", 1234567},
      {12345678, "##########", "12,345,678", 12345678},
      {12345.25, "#########.#", "   12,345.3", 12345.3},
      // The masks of the box labels.
      {300, "######", "   300", 300},
      {4, "####", "   4", 4},
      {12, "#######", "     12", 12},
      // Text around the digits stays where it stands.
      {12, "$####", "  $12", 12},
      {12, "####-", "  12-", 12},
      // A negative value keeps its sign before the digits.
      {-5, "####", "  -5", -5},
      {-0.05, "###.##", "  -.05", -0.05},
  };
  expect_laid_out(cases);
}

TEST(FormatNumber, NeverCutsLeadingDigits) {
  const std::vector<MaskCase> cases = {
      // The commas do not fit the mask: they are left out.
      {123456, "######", "123456", 123456},
      {12345, "#####", "12345", 12345},
      {15000, "$#####", "$15000", 15000},
      {1234567, "#######", "1234567", 1234567},
      // More digits than places: every digit, wider than the mask.
      {1234567, "######", "1234567", 1234567},
      {99999.5, "#####", "100000", 100000},
      {123.456, "#.##", "123.46", 123.46},
  };
  expect_laid_out(cases);
}

TEST(FormatNumber, TheLargestValuesComeBackFinite) {
  // 16 digits of the largest double round past it; the value stays as it was.
  for (const double largest : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
    double value = largest;
    const std::string text = format_number(value, "#");
    EXPECT_EQ(text.substr(0, largest < 0 ? 17 : 16), largest < 0 ? "-1797693134862316" : "1797693134862316");
    EXPECT_EQ(value, largest);
  }
}

}  // namespace
}  // namespace shop::pcf
