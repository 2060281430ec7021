#pragma once
// The billing of a posted job part: its pricing, the billing screen and its choices, and a bill.
//
// A bill (choices 1, 2 and 6) marks the part's daily entries "*" as posted, "P" (entries with
// any other flag stay as they are); choice 6 writes the status "I" into the header at once.
// Its completion then takes the part's paper out of the inventory, prints the part's block of
// the completion report when the results are printed (a printout abandoned at the printer
// prompt leaves the rest of the block unprinted and the bill goes on), adds the part to the
// department totals (not for a part paid in advance, nor for one of status "S" or blank) and
// writes it back into its job group. Choices 5 and 7 write nothing.
#include "jobs/korvine/korvine_session.h"

namespace shop::korvine {

// Prices the posted part: its paper factor, its lines, the adjusted price; the billing
// quantity is the part's final quantity.
void price_part(Session& session);

// The billing screen and its choices until the part is billed or left (choice 5); choice 7
// hands over to "COST".
void bill_part(Session& session);

// The part's entries flagged "*" marked "P", each written back at once.
void mark_part_entries(Session& session);

// The completion of a bill, from the paper usage to the write-back.
void complete_bill(Session& session, bool paid_in_advance);

}  // namespace shop::korvine
