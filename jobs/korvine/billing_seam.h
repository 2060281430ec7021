#pragma once
// Where the billing of a posted job part goes: the pricing of its costing lines with the
// shop's rates, the billing screen and menu, the completion report, the department totals and
// the write-back. Until the billing is built, this screen shows the part's posted costing
// lines (the actual materials of lines 1-28 and the cost of the posted hours of lines 1-29)
// under the job header lines, waits for a key and goes back to the job prompt; nothing is
// written.
#include "jobs/korvine/korvine_session.h"

namespace shop::korvine {

void show_posted_lines(const Session& session);

}  // namespace shop::korvine
