// The press-sheet yield and the cut a part opens its yield screen with.
#include <gtest/gtest.h>

#include <ostream>

#include "estimating/press_sheet_yield.h"

namespace shop::estimating {
namespace {

SheetSize inches(double across, double with) {
  return {static_cast<long>(across * 1000 + 0.5), static_cast<long>(with * 1000 + 0.5)};
}

struct YieldCase {
  const char* name;
  SheetSize stock;
  SheetSize press;
  YieldOutcome outcome;
  Yields yields;  // A, B, D1, k1, D2, k2
  friend void PrintTo(const YieldCase& c, std::ostream* os) { *os << c.name; }
};

class PressSheetYield : public ::testing::TestWithParam<YieldCase> {};

TEST_P(PressSheetYield, GivesTheYieldsOfEveryMethod) {
  const YieldCase& c = GetParam();
  const YieldComputation result = compute_press_sheet_yield(c.stock, c.press);
  EXPECT_EQ(result.outcome, c.outcome);
  EXPECT_EQ(result.yields, c.yields)
      << "A " << result.yields.grain_same << " B " << result.yields.grain_opposite << " D1 "
      << result.yields.dutch_first << "/" << result.yields.strips_first << " D2 "
      << result.yields.dutch_second << "/" << result.yields.strips_second;
}

constexpr YieldOutcome kComputed = YieldOutcome::kComputed;

INSTANTIATE_TEST_SUITE_P(
    Cases, PressSheetYield,
    ::testing::Values(
        // 1 strip from the 20-inch side gives 2 + 3 = 5; turned, 1 strip gives 3 and 3 strips
        // give 3 again, which does not replace the first.
        YieldCase{"dutch_from_first_dimension", inches(20, 26), inches(8.5, 11), kComputed,
                  {4, 3, 5, 1, 3, 1}},
        // Strips from the 13-inch side win: the instructions name that side.
        YieldCase{"dutch_from_second_dimension", inches(10, 13), inches(5, 8), kComputed,
                  {2, 2, 2, 2, 3, 1}},
        // The waste (57 square inches) is less than one press sheet: no Dutch cut tried.
        YieldCase{"too_little_waste_for_dutch", inches(23, 35), inches(11, 17), kComputed,
                  {4, 3, 0, 0, 0, 0}},
        // Exact fits in thousandths: 25.8 / 8.6 is 3 and 17.4 / 5.8 is 3, never 2.999.
        YieldCase{"exact_fit_grain_same", inches(25.8, 30), inches(8.6, 10), kComputed,
                  {9, 6, 0, 0, 0, 0}},
        YieldCase{"exact_fit_leaves_no_waste", inches(17.4, 23), inches(5.8, 11.5), kComputed,
                  {6, 3, 0, 0, 0, 0}},
        // A Dutch cut only as good as A is not offered.
        YieldCase{"dutch_equal_to_grain_same_dropped", inches(5, 7), inches(4, 2), kComputed,
                  {3, 2, 0, 0, 0, 0}},
        YieldCase{"same_sheet", inches(20, 26), inches(20, 26), kComputed, {1, 0, 0, 0, 0, 0}},
        YieldCase{"longer_than_both_stock_dimensions", inches(20, 26), inches(8, 27),
                  YieldOutcome::kPressTooLarge, {}},
        YieldCase{"larger_in_area", inches(10, 30), inches(12, 26), YieldOutcome::kPressTooLarge,
                  {}},
        YieldCase{"press_dimension_missing", inches(20, 26), inches(0, 11),
                  YieldOutcome::kPressMissing, {}},
        // Each dimension fits one side or the other, but the sheet fits no way round.
        YieldCase{"fits_no_way", inches(10, 30), inches(12, 12), YieldOutcome::kNoFit, {}}),
    [](const ::testing::TestParamInfo<YieldCase>& info) { return info.param.name; });

TEST(PressSheetYield, DutchCutOfferedIsTheLargerAndTellsItsSide) {
  const Yields first = compute_press_sheet_yield(inches(20, 26), inches(8.5, 11)).yields;
  EXPECT_EQ(first.dutch_cut(), 5);
  EXPECT_TRUE(first.dutch_from_first_dimension());
  EXPECT_EQ(first.dutch_strips(), 1);
  const Yields second = compute_press_sheet_yield(inches(10, 13), inches(5, 8)).yields;
  EXPECT_EQ(second.dutch_cut(), 3);
  EXPECT_FALSE(second.dutch_from_first_dimension());
  EXPECT_EQ(second.dutch_strips(), 1);
}

struct StartCase {
  const char* name;
  SheetSize stock;
  SheetSize press;
  SheetSize final_size;
  CutChoice held;
  YieldScreenStart expected;
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class YieldScreenOpening : public ::testing::TestWithParam<StartCase> {};

TEST_P(YieldScreenOpening, MakesTheHeldCutAgreeWithTheSheets) {
  const StartCase& c = GetParam();
  const Yields yields = compute_press_sheet_yield(c.stock, c.press).yields;
  EXPECT_EQ(start_yield_screen(yields, c.stock, c.press, c.final_size, c.held), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, YieldScreenOpening,
    ::testing::Values(
        StartCase{"nothing_chosen_asks_both", inches(20, 26), inches(8.5, 11), inches(3.5, 2),
                  {' ', 0, 0}, {{' ', 0, 0}, false, true, true}},
        StartCase{"held_method_stands", inches(20, 26), inches(8.5, 11), inches(3.5, 2),
                  {'C', 5, 8}, {{'C', 5, 8}, false, false, false}},
        // A new stock size: the held method's number out is taken from the new yields.
        StartCase{"new_stock_recomputes_number_out", inches(23, 35), inches(11, 17),
                  inches(3.5, 2), {'A', 5, 8}, {{'A', 4, 8}, false, false, false}},
        // "C" without a Dutch cut is dropped and asked again.
        StartCase{"dutch_cut_gone", inches(23, 35), inches(11, 17), inches(3.5, 2),
                  {'C', 5, 8}, {{' ', 0, 8}, false, true, false}},
        // A "C" that lost its Dutch cut and had no number up counts as nothing chosen: both
        // entries run.
        StartCase{"dutch_cut_gone_nothing_left", inches(23, 35), inches(11, 17), inches(3.5, 2),
                  {'C', 5, 0}, {{' ', 0, 0}, false, true, true}},
        // A stored method whose yield is 0 is asked again.
        StartCase{"method_yield_zero", inches(10, 30), inches(12, 8), inches(3.5, 2),
                  {'A', 2, 4}, {{' ', 0, 4}, false, true, false}},
        // A blank method held with a number out, where a Dutch cut exists, is asked again.
        StartCase{"blank_method_with_dutch_cut", inches(20, 26), inches(8.5, 11),
                  inches(3.5, 2), {' ', 5, 8}, {{' ', 5, 8}, false, true, false}},
        StartCase{"same_sheet_and_final_size", inches(20, 26), inches(20, 26), inches(20, 26),
                  {' ', 0, 0}, {{'A', 1, 1}, true, false, true}},
        StartCase{"same_sheet_keeps_number_up", inches(20, 26), inches(20, 26), inches(3.5, 2),
                  {'B', 3, 6}, {{'A', 1, 6}, true, false, false}}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST(PressSheetYield, MethodsStandOnlyWithAYield) {
  const Yields yields{4, 0, 0, 0, 0, 0};
  EXPECT_TRUE(method_stands('A', yields));
  EXPECT_FALSE(method_stands('B', yields));
  EXPECT_FALSE(method_stands('C', yields));
  EXPECT_FALSE(method_stands(' ', yields));
  EXPECT_EQ(number_out_for('A', yields), 4);
}

}  // namespace
}  // namespace shop::estimating
