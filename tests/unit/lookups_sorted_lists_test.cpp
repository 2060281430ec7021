// The sorted lists: a table read into memory, sorted by number or description, paged and
// searched; and the value of a number written as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records/file_operations.h"
#include "lookups/number_text.h"
#include "lookups/sorted_lists.h"
#include "tests/unit/lookups_fixture.h"

namespace shop::testing {
namespace {

// Items are read off a screen picture at fixed places, so a change to the list window's position
// has to be made here as well.
constexpr int kFirstItemRow = 5;
constexpr int kItemColumn = 7;

// A paper table: the number as text in bytes 0-4, the description in bytes 5-24.
constexpr std::size_t kPaperLength = 40;
constexpr Field kPaperNumber{0, 5};
constexpr Field kPaperDescription{5, 20};

// A terms table: a 2-byte code, then its text.
constexpr std::size_t kTermsLength = 32;
constexpr Field kTermsCode{0, 2};
constexpr Field kTermsText{2, 30};

// A test writes a small table with fixed-length records, queues keys with use_keys, runs a pick,
// then checks the returned SortedPick and the pictures in console_log(). The checks take
// waits.at(0) as the order box and waits.at(1) as the list when first drawn, so the log has to
// start afresh with each pick.
class SortedListsTest : public LookupsTest {
 protected:
  struct Paper {
    const char* number;
    const char* description;
  };
  void write_papers(const std::string& name, const std::vector<Paper>& papers) {
    std::vector<TextRecord> records;
    for (const Paper& p : papers) {
      records.push_back({{kPaperNumber, p.number}, {kPaperDescription, p.description}});
    }
    // Record 1 is never read: something in it would show.
    write_records(file(name), kPaperLength, records,
                  {{kPaperNumber, "   99"}, {kPaperDescription, "HEADER"}});
  }
  // Seven papers, of which five can be listed: 0 and -5 are there to be left out. The two twelves
  // are spaced differently, so they are equal by value but not as text, and their file order
  // (GLOSS COVER, then COATED) shows whether equal numbers stay in place.
  void write_standard_papers(const std::string& name = "PAPER.TBL") {
    write_papers(name, {{"   12", "GLOSS COVER"}, {"    3", "BOND"}, {"  100", "NEWSPRINT"},
                        {"    0", "NO NUMBER"}, {"   -5", "NEGATIVE"}, {"   25", "ANTIQUE"},
                        {" 12  ", "COATED"}});
  }
  SortedListTable papers(const std::string& name = "PAPER.TBL") {
    return SortedListTable{file(name), kPaperLength, kPaperNumber, kPaperDescription, "Paper"};
  }

  struct Term {
    int code;
    const char* text;
  };
  // Record 1 is written as all spaces and the terms follow from record 2, so terms[0] lands in
  // record 2. Code and text together cover the 32 bytes, which lets one buffer serve for all
  // records without being cleared between them.
  void write_terms(const std::vector<Term>& terms) {
    RecordFile f;
    f.open(file("TERMS.REC"), kTermsLength, OpenKind::Update);
    std::fill(f.buffer().begin(), f.buffer().end(), ' ');
    f.write(1);
    for (std::size_t i = 0; i < terms.size(); ++i) {
      f.set_int16(kTermsCode, terms[i].code);
      f.set_text(kTermsText, terms[i].text);
      f.write(static_cast<std::int64_t>(i) + 2);
    }
    f.close();
  }
  SortedListTable terms() {
    return SortedListTable{file("TERMS.REC"), kTermsLength, kTermsCode, kTermsText, "Terms"};
  }

  // The items a picture shows.
  static std::vector<std::string> items_shown(const ScreenPicture& p) {
    std::vector<std::string> items;
    for (int row = kFirstItemRow; row < kFirstItemRow + 16; ++row) {
      std::string item = p.at(row, kItemColumn, 40);
      // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole item is
      // erased and the row is skipped below.
      item.erase(item.find_last_not_of(' ') + 1);
      if (!item.empty()) items.push_back(item);
    }
    return items;
  }
  // Looks through the pictures in shown, not those in waits, because the message comes up while
  // the program works and no key is awaited.
  bool sorting_message_shown() {
    for (const ScreenPicture& p : console_log().shown) {
      if (p.at(8, 17, 33) == " NOW SORTING - PLEASE BE PATIENT ") return true;
    }
    return false;
  }
};

TEST_F(SortedListsTest, ByNumberInValueOrderLeavingOutNumbersOfZeroAndBelow) {
  write_standard_papers();
  // N chooses number order; from 3 BOND the two DOWNs pass 12 GLOSS COVER and stop on 12 COATED.
  use_keys("N{DOWN}{DOWN}{ENTER}");
  const SortedPick pick = pick_sorted_list(papers());
  // Equal numbers keep the file's order; the pick is read back from its record.
  EXPECT_EQ(pick.number, 12);
  // The description comes back at its full field width: 6 letters and 14 spaces make 20.
  EXPECT_EQ(pick.description, "COATED" + std::string(14, ' '));
  const ScreenPicture& list = console_log().waits.at(1);
  EXPECT_TRUE(list.rows[1].find(" View  Paper ") != std::string::npos) << list.text();
  EXPECT_EQ(items_shown(list), (std::vector<std::string>{" 3  BOND", " 12  GLOSS COVER", " 12  COATED",
                                                         " 25  ANTIQUE", " 100  NEWSPRINT"}));
  EXPECT_TRUE(console_log().waits.at(0).shows("Search By"));
  EXPECT_TRUE(console_log().waits.at(0).shows(" Number    Description "));
  EXPECT_EQ(open_file_handles(), 0);
}

TEST_F(SortedListsTest, ByDescriptionInTextOrder) {
  write_standard_papers();
  use_keys("D{ESC}");
  const SortedPick pick = pick_sorted_list(papers());
  // ESC in the list gives number 0 and an empty description, which no listed paper can have, as
  // numbers of 0 are left out.
  EXPECT_EQ(pick.number, 0);
  EXPECT_EQ(pick.description, "");
  EXPECT_EQ(items_shown(console_log().waits.at(1)),
            (std::vector<std::string>{" 25  ANTIQUE", " 3  BOND", " 12  COATED", " 12  GLOSS COVER",
                                      " 100  NEWSPRINT"}));
}

TEST_F(SortedListsTest, SearchFindsByValueInNumberOrderAndByTextInDescriptionOrder) {
  // Enough entries that the search moves the page.
  std::vector<Paper> many;
  std::vector<std::string> numbers, descriptions;
  for (int i = 1; i <= 40; ++i) {
    numbers.push_back(std::to_string(i * 5));
    descriptions.push_back("STOCK " + std::string(1, static_cast<char>('A' + (i * 7) % 26)) +
                           std::to_string(i));
  }
  // The papers hold bare pointers into these strings, so they are taken in a second loop: a
  // push_back that moved the strings could leave earlier pointers dangling. Both vectors must also
  // outlive write_papers.
  for (int i = 0; i < 40; ++i) many.push_back({numbers[i].c_str(), descriptions[i].c_str()});
  write_papers("MANY.TBL", many);
  struct Case {
    const char* order;
    const char* typed;
    const char* lands_on;  // the first item of the page shown
  };
  // In number order the search lands on the first value not below the one typed: 102 is absent, so
  // it stops at 105. Past the end, 9999 gives the last entry, and an empty search gives the first.
  // In description order a leading part is enough: "stock z" fits both Z11 (i = 11, 77 % 26 = 25)
  // and Z37, and the first is taken.
  for (const Case& c : {Case{"N", "25", " 25  STOCK J5"}, Case{"N", "102", " 105  STOCK R21"},
                        Case{"N", "9999", " 200  STOCK U40"}, Case{"N", "", " 5  STOCK H1"},
                        Case{"D", "stock z", " 55  STOCK Z11"}}) {
    use_keys(std::string(c.order) + "{F3}" + c.typed + "{ENTER}{ESC}");
    pick_sorted_list(papers("MANY.TBL"));
    const std::vector<std::string> shown = items_shown(console_log().waits.back());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), c.lands_on) << c.order << " " << c.typed;
  }
  // The search prompt, and its 28-character field moved left to fit the window.
  const ScreenPicture& typing = console_log().waits.at(3);
  EXPECT_EQ(typing.at(23, 4, 30), "Enter Part or All for Search: ");
  EXPECT_EQ(typing.at(23, 2 + 49, 1), "s");  // upper-cased only for the search
}

TEST_F(SortedListsTest, TheTableIsKeptForTheRunAndReadAgainForAnotherFile) {
  write_standard_papers();
  use_keys("N{ENTER}");
  EXPECT_EQ(pick_sorted_list(papers()).description.substr(0, 4), "BOND");
  EXPECT_TRUE(sorting_message_shown());

  // Changed on disk: the same order shows the table as read, without sorting it again.
  write_papers("PAPER.TBL", {{"    3", "BRISTOL"}});
  use_keys("N{ESC}");
  pick_sorted_list(papers());
  EXPECT_FALSE(sorting_message_shown());
  EXPECT_EQ(items_shown(console_log().waits.at(1)).front(), " 3  BOND");

  // Another order sorts the kept table again.
  use_keys("D{ESC}");
  pick_sorted_list(papers());
  EXPECT_TRUE(sorting_message_shown());
  // ANTIQUE can come only from the table in memory, since the file now holds just BRISTOL.
  EXPECT_EQ(items_shown(console_log().waits.at(1)).front(), " 25  ANTIQUE");

  // Another file is read.
  write_papers("OTHER.TBL", {{"    7", "KRAFT"}});
  // The order is D as in the pick before, so the file name alone must cause the new read.
  use_keys("D{ENTER}");
  const SortedPick other = pick_sorted_list(papers("OTHER.TBL"));
  EXPECT_EQ(other.number, 7);
  EXPECT_EQ(other.description.substr(0, 5), "KRAFT");
}

TEST_F(SortedListsTest, EscInTheOrderBoxPicksNothing) {
  write_standard_papers("ESC.TBL");
  use_keys("{ESC}");
  const SortedPick pick = pick_sorted_list(papers("ESC.TBL"));
  EXPECT_EQ(pick.number, 0);
  EXPECT_EQ(console_log().waits.size(), 1u);
  EXPECT_EQ(open_file_handles(), 0);

  // No order was chosen, so the next call reads the table afresh.
  delete_file(file("ESC.TBL"));
  write_papers("ESC.TBL", {{"    4", "VELLUM"}});
  use_keys("N{ENTER}");
  // Had the seven standard papers been kept after ESC, the first item would be 3 BOND.
  EXPECT_EQ(pick_sorted_list(papers("ESC.TBL")).description.substr(0, 6), "VELLUM");
}

TEST_F(SortedListsTest, IntegerTableKeepsTheFileOrderForNumberAndIsReadAtEveryCall) {
  // The codes are out of order on purpose: sorted by number, 1 NET 30 would come first instead of
  // 5 PREPAID. Code 0 is left out here too.
  write_terms({{5, "PREPAID"}, {1, "NET 30"}, {3, "COD"}, {0, "UNUSED"}});
  use_keys("N{ENTER}");
  SortedPick pick = pick_sorted_list_int(terms());
  EXPECT_EQ(pick.number, 5);
  EXPECT_EQ(items_shown(console_log().waits.at(1)),
            (std::vector<std::string>{" 5  PREPAID", " 1  NET 30", " 3  COD"}));
  EXPECT_FALSE(sorting_message_shown());

  use_keys("D{ENTER}");
  EXPECT_EQ(pick_sorted_list_int(terms()).number, 3);  // COD first
  EXPECT_FALSE(sorting_message_shown());

  write_terms({{8, "NET 60"}});
  use_keys("N{ENTER}");
  // The path is unchanged, yet the new text must appear; a kept table would give PREPAID.
  EXPECT_EQ(pick_sorted_list_int(terms()).description.substr(0, 6), "NET 60");
}

TEST_F(SortedListsTest, IntegerSearchInNumberOrderFindsTheEqualNumber) {
  std::vector<Term> many;
  // The codes run down from 30 to 1. With the list in file order, a search for the first code not
  // below 7 would stop at 30 at once, so landing on 7 proves that equality is tested. 77 matches
  // nothing and the list shows its first page.
  for (int i = 1; i <= 30; ++i) many.push_back({31 - i, "TERM"});
  write_terms(many);
  struct Case {
    const char* typed;
    const char* lands_on;
  };
  for (const Case& c : {Case{"7", " 7  TERM"}, Case{"77", " 30  TERM"}}) {
    use_keys(std::string("N{F3}") + c.typed + "{ENTER}{ESC}");
    pick_sorted_list_int(terms());
    EXPECT_EQ(items_shown(console_log().waits.back()).front(), c.lands_on) << c.typed;
  }
}

TEST_F(SortedListsTest, IntegerTableHoldsAHundredRecordsAtMost) {
  std::vector<Term> many;
  // Codes start at 2 so that each equals its record number. The last item shown, 100, therefore
  // means that record 100 is the last one read and that the unused record 1 counts towards the
  // hundred.
  for (int i = 2; i <= 120; ++i) many.push_back({i, "TERM"});
  write_terms(many);
  // Pages from positions 1, 16, ... 91; F1 from there passes position 100 and ends the list.
  use_keys("N{F1}{F1}{F1}{F1}{F1}{F1}{F1}");
  EXPECT_EQ(pick_sorted_list_int(terms()).number, 0);
  EXPECT_EQ(items_shown(console_log().waits.back()).back(), " 100  TERM");
}

TEST(NumberTextValue, ReadsTheNumberAtTheStartOfTheText) {
  struct Case {
    const char* text;
    double value;
  };
  // Spaces are skipped even between digits, E or D in either case starts an exponent, and reading
  // stops at the first character that does not fit: "1.2.3" gives 1.2. An exponent without digits
  // is dropped, and text with no digits gives 0.
  for (const Case& c : {Case{"   12", 12}, Case{" 1 2 ", 12}, Case{"-3.5", -3.5}, Case{"+.25", 0.25},
                        Case{"12AB", 12}, Case{"1E2", 100}, Case{"1d2", 100}, Case{"7E", 7},
                        Case{"", 0}, Case{"ABC", 0}, Case{".", 0}, Case{"-", 0}, Case{"1.2.3", 1.2}}) {
    EXPECT_DOUBLE_EQ(number_text_value(c.text), c.value) << "[" << c.text << "]";
  }
}

}  // namespace
}  // namespace shop::testing
