// The searches of the quote and history look-ups over small files: which groups each search
// comes to, in file order, and which of them it looks for; empty and deleted groups never come
// up; the count of record 1 is held to what the file holds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/records/record_file.h"
#include "quotes/group_search.h"
#include "quotes/group_walk.h"
#include "tests/unit/quotes_test_files.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::quotes {
namespace {

using testing::job_group;
using testing::quote_group;
using testing::TestGroup;

// (first record, wanted) of each group a search comes to.
using Visits = std::vector<std::pair<std::int64_t, bool>>;

class GroupSearchTest : public ::testing::Test {
 protected:
  Visits search(const LookupVariant& variant, const std::vector<TestGroup>& groups,
                const SearchKey& key, std::optional<double> count = std::nullopt) {
    const std::string path = dir_.file(std::string(variant.file_name));
    testing::write_lookup_file(path, variant, groups, count);
    RecordFile file;
    file.open(path, kJobFileRecordLength, OpenKind::Update);
    GroupSearch search(file, variant, held_record_count(file), key);
    Visits visits;
    while (const auto group = search.next()) {
      visits.emplace_back(group->header.first_record, group->wanted);
    }
    return visits;
  }

  testing::RecordsTempDir dir_;
};

TEST_F(GroupSearchTest, NumberSearchComparesEachFilesOwnKey) {
  // Quote groups at 2, 12, 22; history groups at 2, 15, 28.
  TestGroup quote_1180 = quote_group(1180);
  quote_1180.job_number = 1190;
  TestGroup job_26087 = job_group(26087);
  job_26087.quote_number = 26111;
  EXPECT_EQ(search(quote_lookup(), {quote_group(1179), quote_1180, quote_group(1179)},
                   SearchKey::by_number(1179)),
            (Visits{{2, true}, {12, false}, {22, true}}));
  EXPECT_EQ(search(quote_lookup(), {quote_1180}, SearchKey::by_number(1190)), (Visits{{2, false}}));
  EXPECT_EQ(search(history_lookup(), {job_26087, job_group(26111)}, SearchKey::by_number(26111)),
            (Visits{{2, false}, {15, true}}));
}

TEST_F(GroupSearchTest, EmptyAndDeletedGroupsNeverComeUp) {
  const auto with_status = [](TestGroup group, char status) {
    group.status = status;
    return group;
  };
  // A blank or a zero byte is empty in both files; the history file's number and customer
  // searches also pass over any byte below a blank, its search by words does not.
  const std::vector<TestGroup> quotes = {with_status(quote_group(5), ' '),
                                         with_status(quote_group(5), '\0'),
                                         with_status(quote_group(5), '\x01'), quote_group(5)};
  EXPECT_EQ(search(quote_lookup(), quotes, SearchKey::by_number(5)),
            (Visits{{22, true}, {32, true}}));
  const std::vector<TestGroup> jobs = {with_status(job_group(5), ' '),
                                       with_status(job_group(5), '\0'),
                                       with_status(job_group(5), '\x01'), job_group(5)};
  EXPECT_EQ(search(history_lookup(), jobs, SearchKey::by_number(5)), (Visits{{41, true}}));
  EXPECT_EQ(search(history_lookup(), jobs, SearchKey::by_customer("MAPLE    ")),
            (Visits{{41, true}}));
  EXPECT_EQ(search(history_lookup(), jobs, SearchKey::by_words("PART")), (Visits{{28, false}, {41, false}}));
}

TEST_F(GroupSearchTest, CustomerSearchWantsTheSameNineCharacters) {
  const std::vector<TestGroup> quotes = {quote_group(1, "MAPLE"), quote_group(2, "MAPLELEAF"),
                                         quote_group(3, "ACORN"), quote_group(4, "MAPLE")};
  EXPECT_EQ(search(quote_lookup(), quotes, SearchKey::by_customer("MAPLE    ")),
            (Visits{{2, true}, {12, false}, {22, false}, {32, true}}));
  // An empty code (the quote look-up searches with nine blanks) finds a group without a code.
  EXPECT_EQ(search(quote_lookup(), {quote_group(1, ""), quote_group(2)},
                   SearchKey::by_customer("         ")),
            (Visits{{2, true}, {12, false}}));
}

TEST_F(GroupSearchTest, WordsAreFoundAnywhereInTheDescriptionText) {
  const auto described = [](std::string invoice_start, std::string continuation) {
    TestGroup group = quote_group(1);
    group.invoice_start = std::move(invoice_start);
    group.continuation = std::move(continuation);
    return group;
  };
  const struct {
    const char* words;
    TestGroup group;
    bool found;
  } cases[] = {
      {"SEASON", described("SEASON PROGRAM 24 PAGES", ""), true},
      {"STITCHED", described("SEASON PROGRAM", "SADDLE STITCHED, 1500"), true},
      // Across the joint of the header's 25 characters and record +8.
      {"PAGES SADDLE", described("SEASON PROGRAM, 24 PAGES", "SADDLE STITCHED"), true},
      {"PROGRAM24", described("SEASON PROGRAM24", ""), true},
      {"COVERS", described("1234567890123456789012COV", "ERS AND TEXT"), true},
      // Stored in small letters, typed in any case.
      {"menu", described("Bakery Menu 11 x 17", ""), true},
      // Only the first 75 bytes of record +8 count.
      {"HIDDEN", described("", std::string(74, '.') + "HIDDEN"), false},
      {"HIDDE", described("", std::string(70, '.') + "HIDDE"), true},
      {"POSTCARD", described("SEASON PROGRAM", "SADDLE STITCHED"), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(search(quote_lookup(), {c.group}, SearchKey::by_words(c.words)),
              (Visits{{2, c.found}}))
        << c.words;
  }
}

TEST_F(GroupSearchTest, TheCountIsHeldToWhatTheFileHolds) {
  const std::vector<TestGroup> three = {quote_group(1), quote_group(1), quote_group(1)};
  // A count far past the end: the three groups the file holds and no more.
  EXPECT_EQ(search(quote_lookup(), three, SearchKey::by_number(1), 1e9),
            (Visits{{2, true}, {12, true}, {22, true}}));
  EXPECT_EQ(search(quote_lookup(), three, SearchKey::by_number(1), 1e30),
            (Visits{{2, true}, {12, true}, {22, true}}));
  // A count within the file: the groups that begin up to it.
  EXPECT_EQ(search(quote_lookup(), three, SearchKey::by_number(1), 12),
            (Visits{{2, true}, {12, true}}));
  EXPECT_EQ(search(quote_lookup(), three, SearchKey::by_number(1), -5), Visits{});
}

TEST_F(GroupSearchTest, AFileWithoutGroupsHasNone) {
  EXPECT_EQ(search(quote_lookup(), {}, SearchKey::by_number(1)), Visits{});
  const std::string path = dir_.file("EMPTY.EST");
  RecordFile file;
  file.open(path, kJobFileRecordLength, OpenKind::Update);
  EXPECT_EQ(held_record_count(file), 0);
}

}  // namespace
}  // namespace shop::quotes
