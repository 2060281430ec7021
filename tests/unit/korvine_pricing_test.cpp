// The job costing's pricing: a small part priced line by line to the cent, with and without a
// discount, the adjusted price summed from lines rounded each to whole cents, and the lines
// that have no price without their press or bindery operation.
#include <gtest/gtest.h>

#include "jobs/korvine/pricing.h"
#include "tests/unit/korvine_test_rates.h"

namespace shop::korvine {
namespace {

namespace line = costing_line;

using testing::set_rate;

CostingRates test_rates() {
  CostingRates r;
  set_rate(r, 1, 40, 1, 1.5f);      // typesetting
  set_rate(r, 3, 0, 1, 1);          // paste-ups
  set_rate(r, 4, 0, 1, 1);          // camera 1
  set_rate(r, 14, 100, 1.25f, 1.5f);  // press 3
  set_rate(r, 26, 24, 1, 1.5f);     // bindery operation 5
  set_rate(r, 22, 1000, 1, 1);      // operation 1: no slot of the part holds it
  set_rate(r, rate_index::kPaper, 0, 1, 1.25f);
  set_rate(r, rate_index::kInks, 0, 1, 1.4f);
  set_rate(r, rate_index::kOutsideWork, 0, 1, 1.2f);
  set_rate(r, rate_index::kStepAndRepeat, 42, 1, 1.5f);
  return r;
}

// A posted part: the cost of its posted hours in line_cost, its materials and hours to date.
CostingPart posted_part(int discount) {
  CostingPart part;
  part.discount_percent = discount;
  part.first_press = 3;
  part.operation(2) = 5;
  CostingLine& typesetting = part.line(1);
  typesetting.to_date_st_hours = 2.5f;
  typesetting.to_date_ot_hours = 0.5f;
  typesetting.line_cost = 95;
  typesetting.actual_materials = 10.25f;
  part.line(3).actual_materials = 1.0625f;  // 1.0625 and 2.0625: each rounds down alone
  part.line(4).actual_materials = 2.0625f;
  CostingLine& press = part.line(line::kFirstPress);
  press.to_date_st_hours = 2;
  press.actual_materials = 80;  // the paper
  part.line(line::kSecondPress).actual_materials = 20;  // inks; the part has no second press
  part.line(line::kSecondPress).to_date_st_hours = 9;   // no press: its hours are not priced
  part.line(line::bindery_line(1)).to_date_st_hours = 5;  // slot 1 holds no operation
  CostingLine& slot_two = part.line(line::bindery_line(2));
  slot_two.to_date_st_hours = 1;
  slot_two.line_cost = 24;
  slot_two.actual_materials = 6;
  part.line(line::kOutsideWork).actual_materials = 100;
  CostingLine& step_and_repeat = part.line(line::kStepAndRepeat);
  step_and_repeat.to_date_st_hours = 0.5f;
  step_and_repeat.line_cost = 21;
  return part;
}

TEST(Pricing, EachLineIsPricedWithItsRatesAndTheAdjustedPriceSumsWholeCents) {
  CostingPart part = posted_part(0);
  const double adjusted = price_lines(part, test_rates(), 1.25f);

  struct Expected {
    int line;
    float cost, price;
  };
  const Expected expected[] = {
      {1, 225.25f, 337.875f},  // (95 + 10.25 + 40 x 3) x 1, x 1.5: a half cent, rounded up
      {3, 1.0625f, 1.0625f},
      {4, 2.0625f, 2.0625f},
      {line::kPlates, 42, 63},  // step and repeat: (0.5 x 42 + 21) x 1, x 1.5
      {line::kFirstPress, 250, 475},  // (2 x 100) x 1.25, x 1.5 = 375, and the paper 80 x 1 x 1.25
      {line::kSecondPress, 20, 28},  // the inks alone, at the inks' factors
      {line::bindery_line(1), 0, 0},
      {line::bindery_line(2), 54, 81},
      {line::kOutsideWork, 100, 120},
      {line::kStepAndRepeat, 42, 63},
  };
  for (const Expected& e : expected) {
    EXPECT_FLOAT_EQ(part.line(e.line).line_cost, e.cost) << "line " << e.line;
    EXPECT_FLOAT_EQ(part.line(e.line).line_price, e.price) << "line " << e.line;
  }
  // 337.88 + 1.06 + 2.06 + 63 + 475 + 28 + 81 + 120: the lines rounded one by one (1.0625 and
  // 2.0625 together would have made 3.13); step and repeat counts once, through line 11.
  EXPECT_DOUBLE_EQ(adjusted, 1108.00);
}

TEST(Pricing, ADiscountTakesItsShareOffEveryLinePriceThePapersToo) {
  CostingPart part = posted_part(10);
  const double adjusted = price_lines(part, test_rates(), 1.25f);
  EXPECT_FLOAT_EQ(part.line(line::kFirstPress).line_price, 427.5f);
  EXPECT_FLOAT_EQ(part.line(line::kFirstPress).line_cost, 250);  // costs are not discounted
  // 304.09 + 0.96 + 1.86 + 56.70 + 427.50 + 25.20 + 72.90 + 108.00
  EXPECT_DOUBLE_EQ(adjusted, 997.21);
}

TEST(Pricing, APartWithoutPressesOrBinderyIsPricedByItsPreparationLinesAndPaper) {
  CostingPart part;
  part.line(1).to_date_st_hours = 1;
  part.line(line::kFirstPress).actual_materials = 40;
  part.line(line::kFirstPress).to_date_st_hours = 3;  // no press
  const double adjusted = price_lines(part, test_rates(), 2);
  EXPECT_FLOAT_EQ(part.line(line::kFirstPress).line_price, 80);  // 40 x 1 x the paper factor 2
  EXPECT_DOUBLE_EQ(adjusted, 60 + 80);
}

}  // namespace
}  // namespace shop::korvine
