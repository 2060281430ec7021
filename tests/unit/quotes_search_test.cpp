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
#include "quotes/progress_line.h"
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
    GroupSearch search(file, variant, file.held_header_count(), key);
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
  EXPECT_EQ(file.held_header_count(), 0);
}

// The first part, blanks to column 39, the second part from column 40.
std::string at_column_40(std::string first, const std::string& second) {
  first.resize(39, ' ');
  return first + second;
}

// The line each passed group leaves on row 15, written over the one before it.
TEST(ProgressLine, EachLineIsWrittenWhollyOverTheOneBefore) {
  GroupHeader longer;
  longer.quote_number = 123456;
  longer.job_number = 1234567;
  longer.customer_code = "RIVERSIDE";
  longer.job_description = "APPOINTMENT CARDS 2X3.5  ";
  longer.date = "12/01/26";
  GroupHeader shorter = longer;
  shorter.quote_number = 12;
  shorter.job_number = 7;
  shorter.customer_code = "ACORN    ";
  shorter.job_description = "CARDS                    ";
  const struct {
    const char* what;
    void (*show)(Screen&, const LookupVariant&, const GroupHeader&);
    const LookupVariant& variant;
    std::vector<std::string> rows;  // 15 and 16
  } cases[] = {
      {"quote number", show_number_progress, quote_lookup(),
       {at_column_40("          12", "ACORN"), ""}},
      {"job number", show_number_progress, history_lookup(),
       {at_column_40(" 7   CARDS", "ACORN     12/01/26"), ""}},
      // Past column 40 the second part goes to column 40 of the next row.
      {"words", show_description_progress, quote_lookup(),
       {"QUOTE NUMBER: 12  CARDS", std::string(39, ' ') + "CUSTOMER CODE: ACORN"}},
  };
  for (const auto& c : cases) {
    Screen screen;
    c.show(screen, c.variant, longer);
    c.show(screen, c.variant, shorter);
    EXPECT_EQ(screen.row_text(15), c.rows[0]) << c.what;
    EXPECT_EQ(screen.row_text(16).substr(0, c.rows[1].size()), c.rows[1]) << c.what;
  }
}

}  // namespace
}  // namespace shop::quotes
