#pragma once
// The line a search leaves on row 15 for each group it passes by, written over the one before:
// the number search's and the search by words'. As every screen line of the shop's programs it
// is built left to right, the second part at column 40 (blanks up to it), on the next row when
// the first part reaches past that column (the rest of row 15 blanked).
#include "common/console/screen.h"
#include "quotes/group_header.h"
#include "quotes/lookup_variant.h"

namespace shop::quotes {

constexpr int kProgressRow = 15;
constexpr int kProgressSecondColumn = 40;

// The number search: the variant's layout (the number and customer code in the quote look-up;
// the job number, description, customer code and date in the history look-up).
void show_number_progress(Screen& screen, const LookupVariant& variant, const GroupHeader& group);

// The search by words: "QUOTE NUMBER:" (or "JOB NUMBER:") + the number + " " + the job
// description from column 1, "CUSTOMER CODE: " + the customer code at column 40.
void show_description_progress(Screen& screen, const LookupVariant& variant,
                               const GroupHeader& group);

}  // namespace shop::quotes
