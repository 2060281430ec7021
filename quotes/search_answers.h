#pragma once
// What the user answers while a search runs: the question about each group the search comes to
// (retrieve it, go on, or stop), and the not-found prompts at the end of a search.
#include "quotes/group_search.h"
#include "quotes/lookup_program.h"

namespace shop::quotes {

enum class Answer {
  kRetrieve,  // "Y"
  kGoOn,      // any other entry
  kStop,      // ESC: to the not-found prompt
};

// The search by customer's question about one of the customer's groups: in the quote look-up
// on the lines below the path prompt, one question after another; in the history look-up on
// rows 10 and 11.
Answer ask_about_customer_group(const LookupVariant& variant, const GroupHeader& group);

// The search by words' question: a screen of its own with the number, the date, the customer
// and the description text.
Answer ask_about_described_group(const LookupVariant& variant, const SearchedGroup& group);

// The not-found prompt of the number and customer searches, all files closed first: ESC goes to
// the main menu (false), the variant's try-another-disk key searches again (true), any other
// entry shows the line again.
bool try_another_disk(const LookupVariant& variant, const PlacedText& not_found);

// The not-found prompt of the search by words, all files closed first; only ESC leaves it.
void words_not_found(const LookupVariant& variant);

}  // namespace shop::quotes
