#pragma once
// The post prompt of the chosen job part, and the posting it starts. Only an open part ("*",
// "H", "B", "S") is posted: a part billed or paid in advance in this run ("C", "I", or blank
// after an "S" part's bill) goes back to the job prompt without a message; otherwise the job header
// lines and " <P>OST ACTUAL MATERIALS FROM DAILY ENTRIES, <ESC>=Exit->": ESC goes back to the
// job prompt, "P" posts the part's daily entries, any other key asks again.
#include "jobs/korvine/korvine_session.h"

namespace shop::korvine {

enum class PostAnswer { kBackToJobPrompt, kPosted };

PostAnswer post_prompt(Session& session);

// The posting: "MHJOB.EST" in data_path opened on handle 2 (closed first if open; record
// length 45, update), its entries 2 to N + 1 read once, the part's own posted into its
// costing tables (posting.h), and what cannot be posted printed whatever the print answer
// (a printout abandoned at the printer prompt leaves the rest of those lines unprinted).
void post_part_entries(Session& session);

}  // namespace shop::korvine
