// The small lists: salesmen, tax districts and code tables, shown whole in one window.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/records/file_names.h"
#include "common/records/file_operations.h"
#include "lookups/lookup_files.h"
#include "lookups/small_lists.h"
#include "tests/unit/lookups_fixture.h"

namespace shop::testing {
namespace {

namespace files = lookup_files;

// The list's items start at screen row 5, column 7.
constexpr int kFirstItemRow = 5;
constexpr int kItemColumn = 7;

class SmallListsTest : public LookupsTest {
 protected:
  // A salesman's number is his position here: names[0] goes into record 2 and is number 1. An
  // empty list leaves a file of just its header record.
  void write_salesmen(const std::vector<std::string>& names) {
    std::vector<TextRecord> records;
    for (const std::string& name : names) records.push_back({{files::kSalesmanName, name}});
    write_records(file("sales.REC"), files::kSmallTableLength, records);
  }

  struct Coded {
    int code;
    std::string text;
  };
  // Coded entries from record 2; record 1 gets `header_count` in bytes 10-11 when given.
  void write_coded(const std::string& name, std::size_t record_length, Field code_field,
                   Field text_field, const std::vector<Coded>& entries,
                   std::optional<int> header_count = std::nullopt) {
    RecordFile f;
    f.open(file(name), record_length, OpenKind::Update);
    std::fill(f.buffer().begin(), f.buffer().end(), ' ');
    // Without a count the header stays blank, which is how the code tables are written.
    if (header_count) f.set_int16(files::tax_district::kCount, *header_count);
    f.write(1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      std::fill(f.buffer().begin(), f.buffer().end(), ' ');
      f.set_int16(code_field, entries[i].code);
      f.set_text(text_field, entries[i].text);
      f.write(static_cast<std::int64_t>(i) + 2);
    }
    f.close();
  }
  void write_districts(const std::string& name, const std::vector<Coded>& districts,
                       std::optional<int> count = std::nullopt) {
    // The count follows the number of districts unless a test passes its own, such as 0 or 40, to
    // make header and file disagree.
    write_coded(name, files::kSmallTableLength, files::tax_district::kCode,
                files::tax_district::kName, districts,
                count.value_or(static_cast<int>(districts.size())));
  }
  void write_code_table(const std::vector<Coded>& entries) {
    // The 30-character text from offset 2 fills the 32-byte record; the tests must pass the same
    // 32 to pick_code_table.
    write_coded("TERMS.REC", 32, files::code_table::kCode, Field{2, 30}, entries);
  }

  void make_empty(const std::string& name) {
    RecordFile f;
    // Opened for output and closed unwritten, the file has no bytes at all, not even a header
    // record.
    f.open(file(name), 1, OpenKind::Output);
    f.close();
  }
};

TEST_F(SmallListsTest, SalesmanPickedByPositionWithTheNumberPassedInHighlighted) {
  write_salesmen({"TOM BRENNAN", "LINDA OKAFOR", "RAY CASTILLO", "JUDY HALVORSEN-MCALLISTER"});
  use_keys("{ENTER}");
  // Number 3 is highlighted at the start, so ENTER returns it unchanged. The name comes back at
  // its full field width, 12 characters and 18 blanks, although the window cuts names to 15.
  const SalesmanPick pick = pick_salesman(dir(), 3);
  EXPECT_EQ(pick.number, 3);
  EXPECT_EQ(pick.pick_status, 1);
  EXPECT_EQ(pick.name, "RAY CASTILLO" + std::string(18, ' '));

  const ScreenPicture& p = console_log().waits.at(0);
  EXPECT_TRUE(p.rows[1].find(" View Salesmen ") != std::string::npos);
  EXPECT_EQ(p.at(21, 25, 27), " ENTER=Select,  <ESC>=Exit ");
  // Four columns of 15 characters: long names are cut.
  EXPECT_EQ(p.at(kFirstItemRow, kItemColumn, 60),
            "TOM BRENNAN    LINDA OKAFOR   RAY CASTILLO   JUDY HALVORSEN-");

  use_keys("{RIGHT}{ENTER}");
  EXPECT_EQ(pick_salesman(dir(), 99).number, 2);  // out of range: the first is highlighted
  use_keys("{ESC}");
  const SalesmanPick none = pick_salesman(dir(), 2);
  EXPECT_EQ(none.number, 0);
  EXPECT_EQ(none.pick_status, 0);
}

TEST_F(SmallListsTest, NothingToShowReturnsClearedResultsWithoutAWindow) {
  struct Case {
    const char* what;
    std::function<void()> make;
    std::function<int()> run;  // the status returned
    const char* created = nullptr;  // a missing file that the list creates empty
  };
  // Status and number are added so that one comparison with 0 covers both. Where sales.REC is
  // missing, the first call creates it and the second finds it empty, so that case covers both
  // states.
  const std::vector<Case> cases = {
      {"no sales file: created empty", [] {},
       [&] { return pick_salesman(dir(), 2).pick_status + pick_salesman(dir(), 2).number; },
       "sales.REC"},
      {"every name blank", [&] { write_salesmen({"", "", ""}); },
       [&] { return pick_salesman(dir(), 2).pick_status + pick_salesman(dir(), 2).number; }},
      {"sales file of its header only", [&] { write_salesmen({}); },
       [&] { return pick_salesman(dir(), 2).pick_status; }},
      {"empty tax table", [&] { make_empty("LCLTAX.REC"); },
       [&] { const CodePick c = pick_tax_district(dir(), 4, 1); return c.pick_status + c.code; }},
      {"tax table counting no district", [&] { write_districts("OTHTAX.REC", {{1, "X"}}, 0); },
       [&] { const CodePick c = pick_tax_district(dir(), 4, 2); return c.pick_status + c.code; }},
      {"missing code table: created empty", [] {},
       [&] {
         const CodePick c = pick_code_table(file("SHIPVIA.REC"), 3, 32, "SHIP VIA");
         return c.pick_status + c.code;
       },
       "SHIPVIA.REC"},
      {"code table of its header only", [&] { write_code_table({}); },
       [&] { return pick_code_table(file("TERMS.REC"), 3, 32, "TERMS").pick_status; }},
  };
  for (const Case& c : cases) {
    // A pick first, so that a status left over from it would show.
    write_salesmen({"TOM"});
    use_keys("{ENTER}");
    ASSERT_EQ(pick_salesman(dir(), 1).pick_status, 1);
    // The file of the first pick has to go before make runs: the first case needs it missing, and
    // two others write their own.
    delete_file(file("sales.REC"));

    c.make();
    use_keys("");
    // Clearing removes the window of the first pick, which row 2 could still show. With no keys
    // queued, a list that did open would be seen in the wait log.
    console().screen().clear();
    EXPECT_EQ(c.run(), 0) << c.what;
    EXPECT_TRUE(console_log().waits.empty()) << c.what;
    EXPECT_EQ(console().screen().row_text(2), "") << c.what << ": no window";
    EXPECT_EQ(open_file_handles(), 0) << c.what;
    if (c.created) {
      EXPECT_TRUE(file_exists(file(c.created))) << c.what;
    }
  }
}

TEST_F(SmallListsTest, TaxDistrictsOfEachKindFromTheirOwnFile) {
  write_districts("LCLTAX.REC", {{1, "SPRINGDALE"}, {2, "HAMILTON"}});
  write_districts("OTHTAX.REC", {{1, "SCHOOL DST"}, {2, "TRANSIT"}, {3, "LIBRARY"}});
  write_districts("STATAX.REC", {{1, "OHIO"}});
  struct Case {
    int kind;
    int code_in;
    const char* title;
    const char* first_item;
    int picked;
  };
  // The kind selects file and title: 1 is local, 2 is other, and 7 gives the state table. The code
  // passed in decides the highlight: 3 starts on LIBRARY, while 9 matches no district and falls
  // back to the first, so ENTER returns 1.
  for (const Case& c : {Case{1, 0, " View LOCAL TAX DISTRICTS ", "SPRINGDALE", 1},
                        Case{2, 3, " View OTHER TAX DISTRICTS ", "SCHOOL DST", 3},
                        Case{2, 9, " View OTHER TAX DISTRICTS ", "SCHOOL DST", 1},
                        Case{7, 0, " View STATE TAX DISTRICTS ", "OHIO", 1}}) {
    use_keys("{ENTER}");
    const CodePick pick = pick_tax_district(dir(), c.code_in, c.kind);
    EXPECT_EQ(pick.code, c.picked) << c.kind << " " << c.code_in;
    EXPECT_EQ(pick.pick_status, 1);
    const ScreenPicture& p = console_log().waits.at(0);
    EXPECT_TRUE(p.rows[1].find(c.title) != std::string::npos) << p.text();
    // The compared width is 10 characters, so OHIO is followed by 6 blanks. An expected text
    // longer than 10 would make the unsigned subtraction wrap.
    EXPECT_EQ(p.at(kFirstItemRow, kItemColumn, 10), std::string(c.first_item) +
                                                       std::string(10 - std::strlen(c.first_item), ' '));
  }
}

TEST_F(SmallListsTest, TaxDistrictCountIsHeldToTheFileAndACodeOfZeroIsNoPick) {
  write_districts("LCLTAX.REC", {{0, "UNCODED"}, {2, "HAMILTON"}}, 40);
  // The header claims 40 districts but the file holds two, so END stops at HAMILTON and RIGHT has
  // nowhere further to go.
  use_keys("{END}{RIGHT}{ENTER}");
  EXPECT_EQ(pick_tax_district(dir(), 0, 1).code, 2);  // END: the last of the two districts
  use_keys("{ENTER}");
  const CodePick zero = pick_tax_district(dir(), 0, 1);
  EXPECT_EQ(zero.code, 0);
  EXPECT_EQ(zero.pick_status, 0);
}

TEST_F(SmallListsTest, TaxDistrictHelpLinesFollowTheProgramsCopy) {
  write_districts("LCLTAX.REC", {{1, "SPRINGDALE"}});
  const std::string help = " ENTER=Select,  <ESC>=Exit ";
  use_keys("{ESC}");
  pick_tax_district(dir(), 0, 1);
  const ScreenPicture& standard = console_log().waits.at(0);
  // The help text is centred in 77 columns from column 2: its 27 characters start at 2 + (77 - 27)
  // / 2 = 27.
  EXPECT_EQ(standard.at(22, 2 + (77 - static_cast<int>(help.size())) / 2, help.size()), help);
  EXPECT_TRUE(standard.shows(" HOME=Top of Screen, END=Bottom of Screen, "));

  // The reference standard points into the wait log, so its checks come before the next use_keys
  // starts that log over. This program's copy puts the help line on row 21 at column 25 and has no
  // scroll line.
  set_current_program(ProgramId::kQuentaro);
  use_keys("{ESC}");
  pick_tax_district(dir(), 0, 1);
  const ScreenPicture& box_labels = console_log().waits.at(0);
  EXPECT_EQ(box_labels.at(21, 25, help.size()), help);
  EXPECT_FALSE(box_labels.shows(" HOME=Top of Screen"));
}

TEST_F(SmallListsTest, CodeTableShowsItsTwentyEntriesInTwoColumns) {
  std::vector<Coded> entries;
  // Four entries more than the list takes: it stops after record 21, so END lands on the
  // twentieth, code 200, and codes 210 to 240 are not reached.
  for (int i = 1; i <= 24; ++i) entries.push_back({i * 10, "TEXT " + std::to_string(i * 10)});
  write_code_table(entries);
  use_keys("{END}{ENTER}");
  const CodePick pick = pick_code_table(file("TERMS.REC"), 0, 32, "PAYMENT TERMS");
  EXPECT_EQ(pick.code, 200);  // the last of records 2 to 21
  EXPECT_EQ(pick.pick_status, 1);
  const ScreenPicture& p = console_log().waits.at(0);
  EXPECT_TRUE(p.rows[1].find(" View PAYMENT TERMS ") != std::string::npos);
  EXPECT_EQ(p.at(21, 25, 27), " ENTER=Select,  <ESC>=Exit ");
  EXPECT_EQ(p.at(kFirstItemRow, kItemColumn, 40), "TEXT 10" + std::string(25, ' ') + "TEXT 20 ");
  // Entries run across, then down, so the tenth row holds numbers 19 and 20. The first column is
  // 32 characters wide: 8 of text and 24 blanks here.
  EXPECT_EQ(p.at(kFirstItemRow + 9, kItemColumn, 40), "TEXT 190" + std::string(24, ' ') + "TEXT 200");

  use_keys("{ENTER}");
  // The value passed in is looked up as a code, not a position: 50 belongs to the fifth entry, and
  // ENTER returns it.
  EXPECT_EQ(pick_code_table(file("TERMS.REC"), 50, 32, "PAYMENT TERMS").code, 50);
}

}  // namespace
}  // namespace shop::testing
