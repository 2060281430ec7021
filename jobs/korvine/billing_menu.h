#pragma once
// The billing screen of a priced job part: the job header lines, then on row 10 in reversed
// colours
//   " QTY=" quantity "#######" " ESTIMATED PRICE = " "$$######.##" " "   (columns 1-43)
//   " ADJUSTED PRICE = " "$$######.##"                                  (right after it)
// and the seven choices on rows 12-18; "ENTER CHOICE------------>" at row 20, column 2 takes one
// of them, and anything else asks again.
//   1 bill the estimated price            5 back to the job prompt, nothing written
//   2 bill the adjusted price             6 paid in advance: closed without a bill
//   3 a different amount (then again)     7 to the "COST" menu, nothing written
//   4 a different quantity (then again)
// A new amount replaces the adjusted price; a new quantity rescales the estimated price to it
// (the adjusted price stays). Only a number is taken, and a quantity only above 0: any other
// entry, ESC or an empty one, leaves the figures as they were. A quantity cannot rescale from a
// billing quantity of 0 or less: the estimated price then stays as it is.
#include "jobs/korvine/costing_tables.h"

namespace shop::korvine {

struct BillingFigures {
  double adjusted_price = 0;
  double estimated_price = 0;
  float billing_quantity = 0;
  friend bool operator==(const BillingFigures&, const BillingFigures&) = default;
};

enum class BillingChoice {
  kBillEstimatedPrice = 1,
  kBillAdjustedPrice,
  kDifferentAmount,
  kDifferentQuantity,
  kReturnToJobPrompt,
  kPaidInAdvance,
  kExitToMenu,
};

void show_billing_screen(const CostingPart& part, const BillingFigures& figures);

// The choice prompt, asked until a choice 1-7 is typed.
BillingChoice ask_billing_choice();

// Choices 3 and 4: the entry at row 20 and its effect on the figures.
void enter_billing_amount(BillingFigures& figures);
void enter_billing_quantity(BillingFigures& figures);

// The figures after a new quantity: the estimated price rescaled from the billing quantity.
void rescale_to_quantity(BillingFigures& figures, float quantity);

}  // namespace shop::korvine
