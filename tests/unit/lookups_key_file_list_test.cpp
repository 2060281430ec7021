// The general key-file list: paging, search, picking, and what it leaves out.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/error/shop_error.h"
#include "common/records/file_names.h"
#include "common/records/file_operations.h"
#include "lookups/key_file_list.h"
#include "tests/support/header_count_bytes.h"
#include "tests/unit/lookups_fixture.h"

namespace shop::testing {
namespace {

// The list's data file: a 25-character name (the key), a code and a further field.
constexpr std::size_t kItemLength = 40;
constexpr Field kName{0, 25};
constexpr Field kCode{25, 4};
constexpr Field kExtra{29, 6};
constexpr KeyFileLayout kItemKeys{"ITEMKEY.DAT", 29, 25};

// Where the pick list shows its items: screen rows 5 onwards, from column 7.
constexpr int kFirstItemRow = 5;
constexpr int kItemColumn = 7;

class KeyFileListTest : public LookupsTest {
 protected:
  // Data records 2 onwards hold the names; the key file lists them in the order given, entry i
  // pointing at records[i].
  void write_items(const std::vector<std::string>& names_by_record,
                   const std::vector<KeyRecord>& keys,
                   std::optional<std::int64_t> count = std::nullopt) {
    std::vector<TextRecord> records;
    for (std::size_t i = 0; i < names_by_record.size(); ++i) {
      records.push_back({{kName, names_by_record[i]},
                         {kCode, "C" + std::to_string(i + 2)},
                         {kExtra, "X"}});
    }
    // The header record carries a name too, so that reading it would show.
    write_records(file("ITEMS.DAT"), kItemLength, records, {{kName, "HEADER"}});
    write_key_file(file("ITEMKEY.DAT"), kItemKeys, keys, count);
  }

  // Names NAME01, NAME02, ... in records 2 onwards, keyed in that order.
  void write_numbered_items(int count) {
    std::vector<std::string> names;
    std::vector<KeyRecord> keys;
    for (int i = 1; i <= count; ++i) {
      names.push_back(numbered(i));
      keys.push_back({i + 1, numbered(i)});
    }
    write_items(names, keys);
  }

  static std::string numbered(int i) { return (i < 10 ? "NAME0" : "NAME") + std::to_string(i); }

  PickResult pick(const std::string& keys) {
    use_keys(keys);
    RecordFile data;
    data.open(file("ITEMS.DAT"), kItemLength, OpenKind::SharedRead);
    KeyFileList list;
    list.key_file = file("ITEMKEY.DAT");
    list.key_record_length = kItemKeys.record_length;
    list.key_length = kItemKeys.key_width;
    list.display = {kName, kCode, kExtra};
    list.title = "Item Name";
    return pick_by_key_file(list, data);
  }

  // The names a picture of the list shows, top to bottom.
  static std::vector<std::string> names_shown(const ScreenPicture& p) {
    std::vector<std::string> names;
    for (int row = kFirstItemRow; row < kFirstItemRow + 16; ++row) {
      std::string name = p.at(row, kItemColumn, 25);
      if (name[0] == '\xcd') break;  // the list's lower frame line
      name.erase(name.find_last_not_of(' ') + 1);
      if (!name.empty()) names.push_back(name);
    }
    return names;
  }
  static std::string first_of(const ScreenPicture& p) {
    const std::vector<std::string> names = names_shown(p);
    return names.empty() ? "" : names.front();
  }
  std::string first_shown(std::size_t wait) { return first_of(console_log().waits.at(wait)); }
};

TEST_F(KeyFileListTest, ShowsTheWindowTheHelpLinesAndTheItems) {
  write_numbered_items(3);
  pick("{ESC}");
  const ScreenPicture& p = console_log().waits.at(0);
  EXPECT_TRUE(p.at(2, 1, 80).find(" View by Item Name ") != std::string::npos);
  const std::string item = "NAME01" + std::string(19, ' ') + " C2    X     ";
  EXPECT_EQ(p.at(kFirstItemRow, kItemColumn, item.size()), item);
  const std::string help =
      " ENTER=Select, F1=Next Screen, F2=Prior Screen, F3=Search, <ESC>=Exit ";
  EXPECT_EQ(p.at(22, 5, help.size()), help);
  const std::string scroll = " HOME=Top of Screen, END=Bottom of Screen, \x18 or \x19 to Scroll ";
  EXPECT_EQ(p.at(24, 2 + (77 - static_cast<int>(scroll.size())) / 2, scroll.size()), scroll);
}

TEST_F(KeyFileListTest, PagesForwardByFifteenAndClosesPastTheEnd) {
  write_numbered_items(40);  // entries 2 to 41
  const PickResult r = pick("{F1}{F1}{F1}");
  EXPECT_EQ(r.picked_record, 0);
  EXPECT_EQ(r.pick_status, 0);
  ASSERT_EQ(console_log().waits.size(), 3u);
  // Pages of 16 from entries 2, 17 and 32: the last entry of a page begins the next.
  EXPECT_EQ(names_shown(console_log().waits[0]).size(), 16u);
  EXPECT_EQ(names_shown(console_log().waits[0]).back(), "NAME16");
  EXPECT_EQ(first_shown(1), "NAME16");
  EXPECT_EQ(first_shown(2), "NAME31");
  EXPECT_EQ(names_shown(console_log().waits[2]).size(), 10u);
}

TEST_F(KeyFileListTest, PagesBackNoFurtherThanTheFirstShownEntry) {
  // Two blank keys first: the list begins after them and never pages back onto them.
  std::vector<std::string> names = {"", ""};
  std::vector<KeyRecord> keys = {{2, std::string(25, ' ')}, {3, std::string(25, ' ')}};
  for (int i = 1; i <= 30; ++i) {
    names.push_back(numbered(i));
    keys.push_back({i + 3, numbered(i)});
  }
  write_items(names, keys);
  pick("{F2}{F1}{F2}{F2}{ESC}");
  ASSERT_EQ(console_log().waits.size(), 5u);
  for (std::size_t w : {0u, 1u, 3u, 4u}) EXPECT_EQ(first_shown(w), "NAME01") << "wait " << w;
  EXPECT_EQ(first_shown(2), "NAME16");
}

TEST_F(KeyFileListTest, EnterPicksTheHighlightedItemsRecordAndEscPicksNothing) {
  write_items({"C", "A", "B"}, {{3, "A"}, {4, "B"}, {2, "C"}});
  struct Case {
    const char* keys;
    std::int64_t record;
  };
  for (const Case& c : {Case{"{ENTER}", 3}, Case{"{DOWN}{DOWN}{ENTER}", 2},
                        Case{"{DOWN}x{F4}{ENTER}", 4}, Case{"{DOWN}{ESC}", 0}}) {
    const PickResult r = pick(c.keys);
    EXPECT_EQ(r.picked_record, c.record) << c.keys;
    EXPECT_EQ(r.pick_status, c.record > 0 ? 1 : 0) << c.keys;
  }
}

TEST_F(KeyFileListTest, SearchShowsThePageFromTheFirstKeyThatBeginsWithTheText) {
  // Keys in order; records given in reverse so that the first of the equal keys lies in the
  // highest record, not the lowest.
  const std::vector<std::string> keys_in_order = {
      "ALPHA", "AMBER", "ANVIL", "ARROW", "ASPEN", "ATLAS", "AUDIO",  "AVIAN", "AXIOM",
      "AZURE", "BAKER", "BAKER", "BAKER", "BAKERY", "CAROL", "CEDAR", "DELTA", "EAGLE",
      "FABLE", "GAMMA", "HOTEL", "INDIA"};
  const auto n = static_cast<std::int64_t>(keys_in_order.size());
  std::vector<std::string> names(keys_in_order.size());
  std::vector<KeyRecord> keys;
  for (std::int64_t i = 0; i < n; ++i) {
    const std::int64_t record = n + 1 - i;
    names[static_cast<std::size_t>(record - 2)] = keys_in_order[static_cast<std::size_t>(i)];
    keys.push_back({record, keys_in_order[static_cast<std::size_t>(i)]});
  }
  write_items(names, keys);
  auto record_of_entry = [&](std::size_t position) {  // position in keys_in_order
    return n + 1 - static_cast<std::int64_t>(position);
  };

  struct Case {
    const char* typed;
    std::size_t lands_on;  // position in keys_in_order
  };
  for (const Case& c : {Case{"BA", 10}, Case{"ba", 10}, Case{"BAKERY", 13}, Case{"BB", 14},
                        Case{"ZZZ", 21}, Case{"", 0}, Case{"G{ESC}", 19}}) {
    const std::string typed = c.typed;
    const bool escaped = typed.find("{ESC}") != std::string::npos;
    const PickResult r = pick("{F3}" + typed + (escaped ? "" : "{ENTER}") + "{ENTER}");
    EXPECT_EQ(r.picked_record, record_of_entry(c.lands_on)) << c.typed;
    EXPECT_EQ(first_of(console_log().waits.back()), keys_in_order[c.lands_on]) << c.typed;
  }
}

TEST_F(KeyFileListTest, TheSearchPromptAndAWideFieldFitInsideTheWindow) {
  write_numbered_items(3);
  pick("{F3}NAME{ESC}{ESC}");
  // The wait while the third letter is typed: prompt at column 2 of row 20, the 25-character
  // field moved left from column 55 so that it ends at the window's last inner column.
  const ScreenPicture& p = console_log().waits.at(4);
  const std::string prompt = "Enter Part of All of Item Name for Search: ";
  EXPECT_EQ(p.at(23, 4, prompt.size()), prompt);
  EXPECT_EQ(p.at(23, 2 + 52, 3), "NAM");
  EXPECT_EQ(p.at(23, 79, 1), "\xb3");  // the frame is untouched
}

TEST_F(KeyFileListTest, EntriesThatPointAtNoDataRecordAreLeftOut) {
  // Data records 2 to 4; pointers to the header, to nothing and past the end are not read.
  write_items({"TWO", "THREE", "FOUR"},
              {{0, "A"}, {-3, "B"}, {1, "C"}, {3, "D"}, {5, "E"}, {2500000000, "F"}, {4, "G"}});
  pick("{ESC}");
  EXPECT_EQ(names_shown(console_log().waits.at(0)), (std::vector<std::string>{"THREE", "FOUR"}));
}

TEST_F(KeyFileListTest, PagesWithoutItemsAreSkipped) {
  std::vector<KeyRecord> keys;
  for (int i = 0; i < 16; ++i) keys.push_back({0, "A" + std::to_string(10 + i)});
  keys.push_back({2, "B"});
  write_items({"WANTED"}, keys);
  // The first page (entries 2-17) shows nothing: the list opens at entry 17 with "WANTED".
  const PickResult r = pick("{ENTER}");
  EXPECT_EQ(r.picked_record, 2);
  EXPECT_EQ(names_shown(console_log().waits.at(0)), (std::vector<std::string>{"WANTED"}));

  // When no page up to the end shows anything, the list closes without waiting for a key.
  keys.pop_back();
  write_items({"WANTED"}, keys);
  EXPECT_EQ(pick("").pick_status, 0);
  EXPECT_TRUE(console_log().waits.empty());
}

TEST_F(KeyFileListTest, ACountBeyondTheFileIsHeldToWhatTheFileHolds) {
  // Beyond the file, beyond any record number, or no number at all: the list shows the file's
  // entries (it once showed none for the last two).
  for (const float count : {1e9f, 3e9f, std::numeric_limits<float>::quiet_NaN()}) {
    write_items({"ONLY"}, {{2, "ONLY"}});
    RecordFile keys;
    keys.open(file("ITEMKEY.DAT"), kItemKeys.record_length, OpenKind::Update);
    put_header_count_bytes(keys, count);
    keys.close();
    // F1 past the three records of the file ends the list at once instead of paging on.
    EXPECT_EQ(pick("{F1}").pick_status, 0) << count;
    EXPECT_EQ(console_log().waits.size(), 1u) << count;
  }
}

TEST_F(KeyFileListTest, AKeyFileWithoutEntriesReturnsWithoutAWindow) {
  struct Case {
    const char* what;
    std::vector<KeyRecord> keys;
    std::optional<std::int64_t> count;
  };
  for (const Case& c : {Case{"count 1", {{2, "A"}}, 1}, Case{"count 0", {}, 0},
                        Case{"only blank keys", {{2, " "}, {2, ""}}, std::nullopt}}) {
    write_items({"A"}, c.keys, c.count);
    console().screen().clear();
    const PickResult r = pick("");
    EXPECT_EQ(r.pick_status, 0) << c.what;
    EXPECT_EQ(r.picked_record, 0) << c.what;
    EXPECT_EQ(console().screen().row_text(2), "") << c.what << ": no window";
  }
  // An empty key file, too.
  write_items({"A"}, {});
  RecordFile empty;
  empty.open(file("ITEMKEY.DAT"), 1, OpenKind::Output);
  empty.close();
  EXPECT_EQ(pick("").pick_status, 0);
}

TEST_F(KeyFileListTest, AMissingKeyFileIsFileNotFoundAndIsNotCreated) {
  write_items({"A"}, {{2, "A"}});
  delete_file(file("ITEMKEY.DAT"));
  try {
    pick("");
    FAIL() << "no error";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kFileNotFound);
  }
  EXPECT_FALSE(file_exists(file("ITEMKEY.DAT")));
  EXPECT_EQ(open_file_handles(), 0);
}

TEST_F(KeyFileListTest, TwoBytePointersShowABlankKey) {
  // With 2-byte record numbers the blank-key test compares with a text two characters shorter
  // than the key, so a key of blanks is longer and is shown.
  constexpr KeyFileLayout kShortKeys{"SHORTKEY.DAT", 6, 4};
  write_records(file("ITEMS.DAT"), kItemLength, {{{kName, "NO CODE"}}, {{kName, "CODED"}}});
  write_key_file(file("SHORTKEY.DAT"), kShortKeys, {{2, "    "}, {3, "1010"}});
  use_keys("{DOWN}{ENTER}");
  RecordFile data;
  data.open(file("ITEMS.DAT"), kItemLength, OpenKind::SharedRead);
  KeyFileList list{file("SHORTKEY.DAT"), 6, {kName, kCode, kExtra}, "Code", 4, ""};
  const PickResult r = pick_by_key_file(list, data);
  EXPECT_EQ(r.picked_record, 3);
  EXPECT_EQ(names_shown(console_log().waits.at(0)),
            (std::vector<std::string>{"NO CODE", "CODED"}));
}

TEST_F(KeyFileListTest, TheBoxLabelProgramsCopyIsARowShorter) {
  write_numbered_items(20);
  struct Case {
    ProgramId program;
    int help_row;
    int list_bottom_row;  // the pick list's lower frame line
    bool scroll_line;
  };
  for (const Case& c : {Case{ProgramId::kFendrima, 22, 21, true},
                        Case{ProgramId::kBrisalon, 22, 21, true},
                        Case{ProgramId::kQuentaro, 21, 20, false}}) {
    set_current_program(c.program);
    pick("{ESC}");
    const ScreenPicture& p = console_log().waits.at(0);
    EXPECT_EQ(p.at(c.help_row, 6, 12), "ENTER=Select") << program_name_of(c.program);
    EXPECT_EQ(p.at(c.list_bottom_row, 6, 1), "\xc8") << program_name_of(c.program);
    EXPECT_EQ(p.shows(" HOME=Top of Screen"), c.scroll_line) << program_name_of(c.program);
    EXPECT_EQ(names_shown(p).size(), c.scroll_line ? 16u : 15u);
  }
}

}  // namespace
}  // namespace shop::testing
