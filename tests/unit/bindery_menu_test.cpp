// HASKIRO's start-up dispatch and its SELECTION MENU: which program each choice hands over to
// and what record 1 of the work file holds afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/frame/current_program.h"
#include "estimating/bindery/haskiro_session.h"
#include "tests/unit/bindery_haskiro_fixture.h"

namespace shop::bindery {
namespace {

// Plays scripted keys into HASKIRO's session and checks which screen the code in record 1 opens
// and which program each menu choice hands over to. A MenuCase is one parameter of
// SelectionMenuChoice: the test writes a work file with code 10, copies record 1, runs the keys,
// applies the case's expected changes to the copy and compares the whole record, so a stray change
// to another byte fails too. StartCase rows are looped over inside a single test.
struct MenuCase {
  const char* keys;
  const char* target;
  std::optional<int> stored_code;  // bytes 218-219 afterwards; nullopt: as they were (10)
  bool marked;                     // byte 0 became "*"
  // GoogleTest finds this by argument-dependent lookup, so a failing case is named by its keys and
  // not by a dump of its bytes.
  friend void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.keys; }
};

using HaskiroStart = testing::HaskiroFixture;

struct StartCase {
  int code;
  const char* shows;
};

TEST_F(HaskiroStart, TheCodeInRecordOneOpensItsSection) {
  const StartCase cases[] = {
      {8, "ENTER BINDERY CHOICE"}, {0, "ENTER BINDERY CHOICE"}, {9, "MISCELLANEOUS"},
      {10, "SELECTION MENU"},      {11, "SELECTION MENU"},      {-7, "SELECTION MENU"},
      {-1, "SELECTION MENU"},      {12, "SELECTION MENU"},      {1, "SELECTION MENU"},
  };
  for (const StartCase& c : cases) {
    // Written anew for each case, so no case starts from a record 1 that the one before it
    // changed.
    write_work_file({{"ONLY PART"}}, c.code);
    EXPECT_FALSE(run_haskiro("").target);
    EXPECT_TRUE(screen_shows(c.shows)) << "code " << c.code << "\n" << screen_text();
  }
}

TEST_F(HaskiroStart, AnEmptyBinderyTableSendsTheEstimateBackToTheMenu) {
  write_work_file({{"ONLY PART"}}, 8);
  // Replaces the filled table from SetUp; the session must read it only after this.
  RecordFile table;
  table.open(dir().file("BINDERY.EST"), 180, OpenKind::Output);
  table.close();
  EXPECT_EQ(run_haskiro("").target, "KALUMER");
  EXPECT_EQ(row(10), "         NOT ALL SHOP PARAMETERS CREATED, RETURNING TO MENU");
}

class SelectionMenuChoice : public testing::HaskiroFixture,
                            public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SelectionMenuChoice, HandsOverWithRecordOneAsTheTableSays) {
  const MenuCase& c = GetParam();
  write_work_file({{"ONLY PART"}}, 10);  // code 10 at start shows the menu
  const std::vector<std::uint8_t> before = record(1);

  const Outcome outcome = run_haskiro(c.keys);
  // Stops the test here when the keys ran out, since the next line dereferences the target.
  ASSERT_TRUE(outcome.target) << screen_text();
  EXPECT_EQ(*outcome.target, c.target);
  EXPECT_TRUE(screen_shows("11. CHANGE NUMBER STOCKS OR INVOICE DESCRIPTION"));

  std::vector<std::uint8_t> expected = before;
  if (c.marked) expected[0] = '*';
  if (c.stored_code) {
    // Low byte first: -1 is expected as FF FF and 11 as 0B 00.
    expected[218] = static_cast<std::uint8_t>(*c.stored_code & 0xFF);
    expected[219] = static_cast<std::uint8_t>((*c.stored_code >> 8) & 0xFF);
  }
  EXPECT_EQ(record(1), expected);
}

// The last row shows that a refused choice does not end the menu: 12 is asked again, then 4 goes
// to VEK and is the code stored.
INSTANTIATE_TEST_SUITE_P(
    Choices, SelectionMenuChoice,
    ::testing::Values(
        MenuCase{"{F1}", "ORTELAN", -1, false}, MenuCase{"{ENTER}", "ORTELAN", 0, false},
        MenuCase{"0{ENTER}", "ORTELAN", 0, false}, MenuCase{"1{ENTER}", "ORTELAN", 1, false},
        MenuCase{"2{ENTER}", "ORTELAN", 2, false}, MenuCase{"3{ENTER}", "ORTELAN", 3, false},
        MenuCase{"4{ENTER}", "VEK", 4, false}, MenuCase{"5{ENTER}", "VEK", 5, false},
        MenuCase{"6{ENTER}", "VEK", 6, false}, MenuCase{"7{ENTER}", "VEK", 7, false},
        MenuCase{"11{ENTER}", "VEK", 11, false}, MenuCase{"10{ENTER}", "VOSKA", std::nullopt, true},
        MenuCase{"{ESC}", "KALUMER", std::nullopt, false},
        MenuCase{"{F9}", "NUVELTAS", std::nullopt, false},
        // Choices outside the menu ask again; nothing is stored by them.
        MenuCase{"12{ENTER}99{ENTER}-3{ENTER}.5{ENTER}{ESC}", "KALUMER", std::nullopt, false},
        MenuCase{"12{ENTER}4{ENTER}", "VEK", 4, false}));

}  // namespace
}  // namespace shop::bindery
