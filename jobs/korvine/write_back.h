#pragma once
// The write-back of a billed job part into its job group, every byte not named kept as read:
//   header   status (blank for "S"; else "I" when paid in advance, "C" when billed), the
//            completion date "MM-DD-YY" of today, the billed price (double, bytes 173-180)
//   +10      the four hours of lines 1-25 and 29 in their slots, in whole hundredths; bytes
//            200-211 the actual materials of lines 26-28
//   +11      lines 1-25: estimated and actual materials; 212-215 four blanks
//   +12      lines 1-25: carried amount and price; 200-211 the prices of lines 26-28, 212-215
//            the billing quantity, 216-219 the number 0
// Afterwards the posting quantities of camera items, masks and plates are cleared.
#include "jobs/korvine/costing_tables.h"

namespace shop::korvine {

struct BilledPart {
  double adjusted_price = 0;
  float billing_quantity = 0;
  bool paid_in_advance = false;
};

// The status a bill leaves: blank for "S", else "I" paid in advance, else "C".
char status_after_bill(char status, bool paid_in_advance);

// Records +10 to +12 as the write-back fills them from the part's lines.
CostCenterHoursRecord hours_record_of(const CostingPart& part);
MaterialAmountsRecord material_amounts_of(const CostingPart& part);
LinePricesRecord line_prices_of(const CostingPart& part, float billing_quantity);

void write_job_back(RecordFile& job_file, const CostingPart& part, const BilledPart& bill);

}  // namespace shop::korvine
