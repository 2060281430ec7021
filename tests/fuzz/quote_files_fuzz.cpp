// The stored quotes or the finished jobs (the input, its first byte picking which) as the two
// look-ups search them: the count in record 1 held to the file, and the walk of every search
// over the groups up to it, each group once, in file order, none past the count.
#include "quotes/group_search.h"
#include "quotes/group_walk.h"
#include "quotes/lookup_variant.h"
#include "tests/fuzz/file_kinds.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(quote_files) {
  using namespace shop;
  using namespace shop::quotes;
  RecordFile file;
  const fuzz::FileKind& kind = fuzz::open_chosen_file(file, fuzz::kQuoteFiles, input, OpenKind::SharedRead);
  const LookupVariant& variant = kind.name == kQuoteFileName ? quote_lookup() : history_lookup();
  const std::int64_t count = file.held_header_count();
  fuzz::require(count >= 0 && count <= file.record_count_from_length(), "a count not held to the file");

  for (const SearchKey& key : {SearchKey::by_number(0), SearchKey::by_customer(std::string(9, ' ')),
                               SearchKey::by_words("A")}) {
    GroupSearch search(file, variant, count, key);
    std::int64_t last = kFirstGroupRecord - variant.group_size;
    while (const std::optional<SearchedGroup> group = search.next()) {
      const std::int64_t first = group->header.first_record;
      fuzz::require(first > last && first <= count && (first - kFirstGroupRecord) % variant.group_size == 0,
                    "a group out of the file's order or past its count");
      fuzz::require(key.by != SearchBy::kWords || group->description.size() == kDescriptionTextLength,
                    "a description text not of its length");
      last = first;
    }
  }
}
