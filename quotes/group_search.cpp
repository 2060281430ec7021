/*
 * Walks the groups in file order and returns each non-empty one with a verdict, so callers must
 * test wanted themselves.
 */
#include "quotes/group_search.h"

#include "common/records/job_file_record.h"

namespace shop::quotes {

// empty_test_ reads key_.by, so key_ must stay declared before it in the class: members are
// initialised in declaration order.
GroupSearch::GroupSearch(const RecordFile& file, const LookupVariant& variant,
                         std::int64_t count, SearchKey key)
    : variant_(variant),
      key_(std::move(key)),
      empty_test_(key_.by == SearchBy::kWords ? variant.description_empty
                                              : variant.number_and_customer_empty),
      walk_(file, variant.group_size, count) {}

std::optional<SearchedGroup> GroupSearch::next() {
  while (walk_.next()) {
    SearchedGroup group{walk_.header(), "", false};
    if (is_empty_group(group.header.status, empty_test_)) continue;
    switch (key_.by) {
      case SearchBy::kNumber:
        group.wanted = group_key(variant_, group.header) == key_.number;
        break;
      case SearchBy::kCustomer:
        group.wanted = group.header.customer_code == key_.customer_code;
        break;
      case SearchBy::kWords:
        // Only the search by words reads a second record per group. The header's values are
        // already copied, so this call may invalidate the earlier span.
        group.description =
            description_text(group.header, walk_.record(group_record::kInvoiceContinuation));
        group.wanted = holds_words(group.description, key_.words);
        break;
    }
    return group;
  }
  return std::nullopt;
}

}  // namespace shop::quotes
