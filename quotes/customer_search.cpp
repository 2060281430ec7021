// The search by customer: each of the customer's groups is offered in file order.
#include "lookups/customer_prompt.h"
#include "quotes/group_search.h"
#include "quotes/lookup_program.h"
#include "quotes/path_prompt.h"
#include "quotes/search_answers.h"

namespace shop::quotes {

Place customer_search(Session& session) {
  const LookupVariant& variant = *session.variant;
  // The quote look-up searches an empty code as nine blanks, the history look-up asks again.
  const CustomerChoice customer = ask_customer();
  if (!customer.chosen) return Place::kMainMenu;
  do {
    if (!ask_search_path(session) || !open_lookup_file(session)) return Place::kMainMenu;
    after_file_opened(session);
    GroupSearch search(lookup_file(), variant, session.count,
                       SearchKey::by_customer(customer.customer_code));
    while (const std::optional<SearchedGroup> group = search.next()) {
      if (!group->wanted) continue;
      const Answer answer = ask_about_customer_group(variant, group->header);
      if (answer == Answer::kRetrieve) {
        session.chosen = group->header;
        return Place::kRetrieved;
      }
      if (answer == Answer::kStop) break;
    }
  } while (try_another_disk(variant, variant.customer_not_found));
  return Place::kMainMenu;
}

}  // namespace shop::quotes
