/*
 * Checks the number and date formatters by comparing whole output strings, so padding, sign
 * position and trailing blanks count as much as the digits. Number cases sit in tables of value,
 * precision and expected text, and a loop sends the rows through free_format or format_using and
 * names the failing one in its message. Refused input is expected as a ShopError whose number is
 * compared with a constant from err. The tests use no fixture and leave nothing behind for one
 * another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error/shop_error.h"
#include "common/format/date_text.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"

namespace shop {
namespace {

// The precision decides how many digits survive: 12345678 prints as 1.234568E+07 in kSingle and in
// full in kDouble.
constexpr NumberPrecision kSingle = NumberPrecision::kSingle;
constexpr NumberPrecision kDouble = NumberPrecision::kDouble;

// The value is a double even in kSingle rows, so cutting it to seven digits is the formatter's
// work, not the table's.
struct FreeCase {
  double value;
  NumberPrecision precision;
  const char* expected;
};

// A number that is not negative has a blank where the minus would stand, and a zero before the
// point is dropped. In kSingle seven digits are the limit for plain form on both sides of the
// point: 1234567 and .0000001 stay plain, while 10000000 and .00000001 turn to an exponent. The
// exponent letter is E for kSingle and D for kDouble.
TEST(FreeFormat, PrintsAsTheOriginalRunTime) {
  const std::vector<FreeCase> cases = {
      {0, kSingle, " 0 "},
      {-0.0, kSingle, " 0 "},
      {12, kSingle, " 12 "},
      {-3.5, kSingle, "-3.5 "},
      {0.5, kSingle, " .5 "},
      {-0.25, kSingle, "-.25 "},
      {0.1, kSingle, " .1 "},
      {1234567, kSingle, " 1234567 "},
      {1234567.5, kSingle, " 1234568 "},  // 7 digits, the tie to the even neighbour
      {12345678, kSingle, " 1.234568E+07 "},
      {10000000, kSingle, " 1E+07 "},
      {-12345678, kSingle, "-1.234568E+07 "},
      {1.0 / 3, kSingle, " .3333333 "},
      {0.0000001, kSingle, " .0000001 "},
      {0.00000001, kSingle, " 1E-08 "},
      {0.000000015, kSingle, " 1.5E-08 "},
      {12345678, kDouble, " 12345678 "},
      {1.0 / 3, kDouble, " .3333333333333333 "},
      {0.1 + 0.2, kDouble, " .3 "},  // binary noise beyond 16 digits does not show
      {2.675, kDouble, " 2.675 "},
      {1e17, kDouble, " 1D+17 "},
  };
  for (const FreeCase& c : cases) {
    EXPECT_EQ(free_format(c.value, c.precision), c.expected) << "value " << c.value;
  }
}

// The calls give no precision, yet 12345678 comes out with an exponent, so str_form works with
// seven digits. The leading blank for the sign stays.
TEST(FreeFormat, StrFormHasNoTrailingBlank) {
  EXPECT_EQ(str_form(12), " 12");
  EXPECT_EQ(str_form(-0.5), "-.5");
  EXPECT_EQ(str_form(12345678), " 1.234568E+07");
}

// The largest single is about 3.4E+38, so 1e39 cannot be held. The call relies on free_format
// taking kSingle when no precision is given.
TEST(FreeFormat, ValueTooLargeForSingleIsOverflow) {
  try {
    free_format(1e39);
    // FAIL leaves the test at once, so the kDouble check below runs only after the expected error.
    FAIL() << "no error";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kOverflow);
  }
  EXPECT_EQ(free_format(1e20, kDouble), " 1D+20 ");
}

struct PatternCase {
  const char* pattern;
  double value;
  NumberPrecision precision;
  const char* expected;
};

// Each character of the pattern is one place, and a result needing more is printed whole behind a
// %. "$$###.##" has 8 places: $1234.56 fills them, -$1234.50 needs 9. The width is judged after
// rounding, so 99.96 in "##.#" becomes %100.0. Halves go away from zero by the decimal digits:
// 1.005 gives 1.01 although its binary value lies just below the half.
TEST(NumberPattern, LaysOutTheSuitesPatterns) {
  const std::vector<PatternCase> cases = {
      {"$$###.##", 12.5, kSingle, "  $12.50"},
      {"$$###.##", 0, kSingle, "   $0.00"},
      {"$$###.##", 1234.56, kSingle, "$1234.56"},
      {"$$###.##", 12345.6, kSingle, "%$12345.60"},
      {"$$###.##", -12.5, kSingle, " -$12.50"},
      {"$$###.##", -123.45, kSingle, "-$123.45"},
      {"$$###.##", -1234.5, kSingle, "%-$1234.50"},
      {"$$######.##", 1234567.89, kDouble, "$1234567.89"},
      {"$$######.##", 1234567.89, kSingle, "$1234568.00"},  // a single holds 7 digits
      {"$$######.##", 0.5, kSingle, "      $0.50"},
      {"$$####.##", 99.995, kDouble, "  $100.00"},
      {"$$####.##", -5, kSingle, "   -$5.00"},
      {"$$#####.##", 2.675, kSingle, "     $2.68"},
      {"$$#####.##", 2.675, kDouble, "     $2.68"},
      {"$$#####.##", 123456.78, kDouble, "$123456.78"},
      {"$$#####.##", 1234567.8, kDouble, "%$1234567.80"},
      {"#######", 1234.5, kSingle, "   1235"},
      {"#######", -1234.5, kSingle, "  -1235"},
      {"#######", 0.4, kSingle, "      0"},
      {"#######", 1234567, kSingle, "1234567"},
      {"#######", 12345678, kSingle, "%12345680"},  // digits beyond the 7th are not kept
      {"#######", 12345678, kDouble, "%12345678"},
      {"#######", -1234567, kSingle, "%-1234567"},
      {"#######.##", 0.5, kSingle, "      0.50"},
      {"#######.##", 250, kSingle, "    250.00"},
      {"#######.#", 12345.6, kSingle, "  12345.6"},
      {"#######.#", 10000001.2, kDouble, "%10000001.2"},
      {"########.#", 1234567.8, kDouble, " 1234567.8"},
      {"#####.##", 2.675, kDouble, "    2.68"},
      {"#####.##", 1.005, kDouble, "    1.01"},
      {"#####.##", -0.001, kSingle, "    0.00"},  // rounds to zero: no sign
      {"#####.##", -2.5, kSingle, "   -2.50"},
      {"#####.##", 99999.995, kDouble, "%100000.00"},
      {"##.#", 5.25, kSingle, " 5.3"},
      {"##.#", -5.25, kSingle, "-5.3"},
      {"##.#", 0.05, kSingle, " 0.1"},
      {"##.#", 99.96, kSingle, "%100.0"},
      {"##.#", -10.5, kSingle, "%-10.5"},
      {"##.###", 8.5, kSingle, " 8.500"},
      {"##.###", 0.0125, kSingle, " 0.013"},
      {"##.###", 65.535, kSingle, "65.535"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(format_using(c.pattern, c.value, c.precision), c.expected)
        << c.pattern << " with " << c.value;
  }
}

// With ** the unused places are filled with asterisks, and a minus stands directly before the
// digits. A trailing - leaves a blank for a positive number, whereas + shows either sign. Where
// the sign needs the place of an optional leading 0, the 0 gives way and no % appears.
TEST(NumberPattern, SignsFillsAndCommas) {
  const std::vector<PatternCase> cases = {
      {"**$##.##", 12.5, kSingle, "**$12.50"},
      {"**##.##", 1.5, kSingle, "***1.50"},
      {"**##.##", -1.5, kSingle, "**-1.50"},
      {"#,###.##", 1234.5, kSingle, "1,234.50"},
      {"##,###", 1234, kSingle, " 1,234"},
      {"##,###", 1234567, kSingle, "%1,234,567"},
      {"$$#,###.##", 1234.5, kSingle, " $1,234.50"},
      {"+##.##", 3.5, kSingle, " +3.50"},
      {"+##.##", -3.5, kSingle, " -3.50"},
      {"##.##+", 3.5, kSingle, " 3.50+"},
      {"##.##-", -3.5, kSingle, " 3.50-"},
      {"##.##-", 3.5, kSingle, " 3.50 "},
      {"#.##", -0.5, kSingle, "-.50"},  // no place left for the 0
      {".##", 0.5, kSingle, ".50"},
      {".##", 0.999, kSingle, "%1.00"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(format_using(c.pattern, c.value, c.precision), c.expected)
        << c.pattern << " with " << c.value;
  }
}

TEST(NumberPattern, RejectsWhatIsNoNumericField) {
  for (const char* pattern : {"", "abc", "##.#.#", "#$$", "\\  \\", "+##+"}) {
    try {
      format_using(pattern, 1);
      // ADD_FAILURE does not leave the test, so the remaining patterns are still tried after one
      // is wrongly accepted.
      ADD_FAILURE() << "accepted " << pattern;
    } catch (const ShopError& e) {
      EXPECT_EQ(e.number(), err::kIllegalFunctionCall) << pattern;
    }
  }
}

// The dates are given as year, month, day. Month and day are padded to two digits, and the short
// form keeps the last two digits of the year; the separators differ too, slashes against dashes.
TEST(DateText, BothForms) {
  EXPECT_EQ(date_mm_dd_yy({1999, 3, 7}), "03/07/99");
  EXPECT_EQ(date_mm_dd_yy({2004, 12, 31}), "12/31/04");
  EXPECT_EQ(date_mm_dd_yyyy({1999, 3, 7}), "03-07-1999");
}

}  // namespace
}  // namespace shop
