#pragma once
// The search engine of both look-ups: one walk over the file for the three searches, by the
// quote or job number, by the customer code and by words in the invoice description. It hands
// the screens each group that is not empty, saying whether it is one the search looks for; the
// screens ask, retrieve or show their progress lines.
#include <cstdint>
#include <optional>
#include <string>

#include "common/records/record_file.h"
#include "quotes/group_header.h"
#include "quotes/group_walk.h"
#include "quotes/lookup_variant.h"

namespace shop::quotes {

enum class SearchBy { kNumber, kCustomer, kWords };

struct SearchKey {
  SearchBy by = SearchBy::kNumber;
  float number = 0;           // the quote or job number typed
  std::string customer_code;  // 9 characters
  std::string words;          // upper-cased

  static SearchKey by_number(float number) { return {SearchBy::kNumber, number, "", ""}; }
  static SearchKey by_customer(std::string code) {
    return {SearchBy::kCustomer, 0, std::move(code), ""};
  }
  static SearchKey by_words(const std::string& words) {
    return {SearchBy::kWords, 0, "", upper_cased(words)};
  }
};

// A group the search comes to.
struct SearchedGroup {
  GroupHeader header;
  std::string description;  // the description text (the search by words only)
  bool wanted = false;      // the search looks for it
};

class GroupSearch {
 public:
  // Over the groups of the open file up to count (RecordFile::held_header_count()), in file order.
  GroupSearch(const RecordFile& file, const LookupVariant& variant, std::int64_t count,
              SearchKey key);

  // The next group that is not empty under the search's test (the number and customer searches
  // and the search by words may test differently), or nothing past the last.
  std::optional<SearchedGroup> next();

 private:
  const LookupVariant& variant_;
  SearchKey key_;
  EmptyGroupTest empty_test_;
  GroupWalk walk_;
};

}  // namespace shop::quotes
