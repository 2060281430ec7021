// HASKIRO's screens driven by keys: bindery operations entry, the twelve-slot limit, the part
// chooser, miscellaneous lines, overtime percentages and the closing box.
#include <gtest/gtest.h>

#include "common/records/bindery_part.h"
#include "estimating/bindery/bindery_work_file.h"
#include "tests/unit/bindery_haskiro_fixture.h"

namespace shop::bindery {
namespace {

class HaskiroScreens : public testing::HaskiroFixture {
 protected:
  // The part's values as the work file holds them.
  BinderyPart stored_part(int part) {
    RecordFile file;
    file.open(work_file(), kJobFileRecordLength, OpenKind::SharedRead);
    BinderyPart values;
    load_estimate_records(file, part, values);
    return values;
  }

  void store_part(int part, const BinderyPart& values) {
    RecordFile file;
    file.open(work_file(), kJobFileRecordLength, OpenKind::Update);
    save_bindery_records(file, part, values);
  }

  std::int16_t record1_code() {
    const auto bytes = record(1);
    return static_cast<std::int16_t>(bytes[218] | (bytes[219] << 8));
  }
};

TEST_F(HaskiroScreens, ANewOperationIsEnteredItemByItemAndStored) {
  write_work_file({{"LETTERHEAD", 5000}}, 8);
  // Operation 1 (two options, no unit); first run: spoilage, counts A and B, difficulty,
  // quantities A and B (B kept at the final quantity); the change prompt; the list again.
  const auto outcome = run_haskiro(
      "1{ENTER}"
      "5{ENTER}"
      "2{ENTER}1{ENTER}"
      ".8{ENTER}"
      "1,500{ENTER}{ENTER}"
      "{ENTER}");
  EXPECT_FALSE(outcome.target);
  EXPECT_EQ(row(8).substr(0, 25), " 1 -FOLDING             *") << screen_text();
  EXPECT_EQ(row(23).substr(0, 52), "ENTER BINDERY CHOICE, <ENTER>=NEXT, <F5>=PREVIOUS-->");

  const BinderySlot slot = stored_part(1).slot(1);
  EXPECT_EQ(slot.operation, 1);
  EXPECT_EQ(slot.spoilage, 5);
  EXPECT_EQ(slot.counts, (std::array<double, 3>{2, 1, 0}));
  EXPECT_DOUBLE_EQ(slot.difficulty, 0.8);
  EXPECT_EQ(slot.quantities, (std::array<double, 3>{1500, 5000, 0}));
}

TEST_F(HaskiroScreens, AnOperationLeftWithoutCountsFreesItsSlot) {
  write_work_file({{"LETTERHEAD"}}, 8);
  const auto outcome = run_haskiro(
      "1{ENTER}"
      "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"
      "{ENTER}");
  EXPECT_FALSE(outcome.target);
  EXPECT_EQ(row(8).substr(0, 25), " 1 -FOLDING              ") << screen_text();
  BinderySlot freed;
  freed.difficulty = 1;
  EXPECT_EQ(stored_part(1).slot(1), freed);
}

TEST_F(HaskiroScreens, CountsThatCancelOutKeepTheOperation) {
  write_work_file({{"LETTERHEAD"}}, 8);
  const auto outcome = run_haskiro(
      "1{ENTER}"
      "{ENTER}"
      "2{ENTER}-2{ENTER}"
      "{F9}"
      "{ENTER}");
  EXPECT_FALSE(outcome.target);
  const BinderySlot slot = stored_part(1).slot(1);
  EXPECT_EQ(slot.operation, 1);
  EXPECT_EQ(slot.counts, (std::array<double, 3>{2, -2, 0}));
}

// The first run through the items (or lines) is offered while what was entered adds up to 0:
// amounts that cancel out count as nothing entered.
TEST_F(HaskiroScreens, TheFirstRunGoesByTheSumOfWhatWasEntered) {
  const std::string run_hint =
      std::string(19, ' ') + "<ENTER>=NO CHANGE, <F9>=END ENTRIES THIS SECTION";
  const std::string change_prompt = "  NUMBER = CHANGE, <ENTER>=NEXT, <F5>=PREVIOUS----->";
  struct Case {
    const char* what;
    std::vector<double> charges;  // lines 1, 2, ... of the part
    const std::string& prompt;
  };
  const Case misc_cases[] = {
      {"no charges", {}, run_hint},
      {"charges that cancel out", {50, -50}, run_hint},
      {"a charge", {50}, change_prompt},
  };
  for (const Case& c : misc_cases) {
    write_work_file({{"LETTERHEAD"}}, 9);
    BinderyPart part;
    for (std::size_t k = 0; k < c.charges.size(); ++k) {
      part.line(static_cast<int>(k) + 1) = {'E', "CHARGE", c.charges[k], 'N'};
    }
    store_part(1, part);
    run_haskiro("");
    EXPECT_EQ(row(23).substr(0, c.prompt.size()), c.prompt) << c.what << "\n" << screen_text();
  }

  // A new slot (no quantities: the part's final quantity is 0) whose counts cancel out.
  struct SlotCase {
    const char* what;
    std::array<double, 3> counts;
    double spoilage;
    const std::string& prompt;
  };
  const SlotCase slot_cases[] = {
      {"counts that cancel out", {2, -2, 0}, 0, run_hint},
      {"spoilage and a count that cancel out", {-3, 0, 0}, 3, run_hint},
      {"a count", {2, 0, 0}, 0, change_prompt},
  };
  for (const SlotCase& c : slot_cases) {
    write_work_file({{"LETTERHEAD", 0}}, 8);
    BinderyPart part;
    part.slot(1).operation = 1;
    part.slot(1).counts = c.counts;
    part.slot(1).spoilage = c.spoilage;
    part.slot(1).difficulty = 1;
    store_part(1, part);
    run_haskiro("1{ENTER}");
    EXPECT_EQ(row(23).substr(0, c.prompt.size()), c.prompt) << c.what << "\n" << screen_text();
  }
}

TEST_F(HaskiroScreens, OneQuantityForAllOptionsAndALengthEdge) {
  write_work_file({{"LETTERHEAD", 4000}}, 8);
  // Operation 3: all options together, asks for a length edge.
  const std::string keys =
      "3{ENTER}"
      "{ENTER}"
      "1{ENTER}1{ENTER}"
      "{ENTER}"
      "2500{ENTER}"
      "11.5{ENTER}";
  EXPECT_FALSE(run_haskiro(keys).target);
  // One quantity for all options: the noun stands bare (no blanks around it), reversed.
  EXPECT_EQ(row(14), "4. ENTER QUANTITY OF SHEETS     FOR ALL OPTIONS--->           2500")
      << screen_text();
  const Screen& screen = console().screen();
  EXPECT_EQ(screen.cell(14, 21).attr, make_attribute(7, 1));
  EXPECT_EQ(screen.cell(14, 22).attr, make_attribute(1, 7));
  EXPECT_EQ(screen.cell(14, 31).attr, make_attribute(1, 7));
  EXPECT_EQ(screen.cell(14, 32).attr, make_attribute(7, 1));
  EXPECT_EQ(row(15), "");
  EXPECT_EQ(row(19), "6. LENGTH EDGE FOR TRIMMING            ----->              11.50");
  EXPECT_EQ(row(23), "  NUMBER = CHANGE, <ENTER>=NEXT, <F5>=PREVIOUS----->\xE2\x96\x93");

  write_work_file({{"LETTERHEAD", 4000}}, 8);
  run_haskiro(keys + "{ENTER}");
  const BinderySlot slot = stored_part(1).slot(1);
  EXPECT_EQ(slot.quantities, (std::array<double, 3>{2500, 0, 0}));
  EXPECT_EQ(slot.length_edge, 11.5);
  EXPECT_EQ(slot.difficulty, 1);
}

TEST_F(HaskiroScreens, UnitsMultiplesAndAValueTooLargeForItsField) {
  write_work_file({{"BOOKLET", 1000, 2}}, 8);
  // Operation 2 counts in BOOKS and has a unit; the part has two multiples, so item 7 is asked.
  // 99999 sheets per unit does not fit the record and is refused; item 5 is changed to 40.
  const std::string keys =
      "2{ENTER}"
      "{ENTER}"
      "1{ENTER}{ENTER}"
      "{ENTER}"
      "{ENTER}{ENTER}"
      "99999{ENTER}"
      "Y"
      "540{ENTER}";
  EXPECT_FALSE(run_haskiro(keys).target);
  EXPECT_EQ(row(14), "4. ENTER QUANTITY OF  BOOKS       FOR EACH OPTION:") << screen_text();
  EXPECT_EQ(row(15), "       A  -  QUANTITY BOOKS      SADDLE          --->         1000");
  EXPECT_EQ(row(18), "5. NUMBER OF SHEETS PER  BOOKS      ---------------->           40");
  EXPECT_EQ(row(20), "7. QUANTITIES ARE FOR ALL  2  MULTIPLES COMBINED? (Y/N)--> Y");

  write_work_file({{"BOOKLET", 1000, 2}}, 8);
  run_haskiro(keys + "{ENTER}");
  const BinderyPart part = stored_part(1);
  EXPECT_EQ(part.slot(1).sheets_per_unit, 40);
  EXPECT_TRUE(part.flag(26));
  EXPECT_EQ(record(4 + 1)[150 + 25], '1');
}

TEST_F(HaskiroScreens, AThirteenthOperationIsRefusedWithTheMessage) {
  write_work_file({{"LETTERHEAD"}}, 8);
  BinderyPart full;
  for (int s = 1; s <= 12; ++s) {
    full.slot(s).operation = s + 1;
    full.slot(s).counts = {1, 0, 0};
  }
  store_part(1, full);
  const auto outcome = run_haskiro("14{ENTER}");
  EXPECT_FALSE(outcome.target);
  EXPECT_EQ(row(10), "         TWELVE BINDERY OPERATIONS ALREADY ENTERED FOR THIS JOB");
  EXPECT_EQ(row(8), "");
  EXPECT_EQ(row(23).substr(0, 52), "ENTER BINDERY CHOICE, <ENTER>=NEXT, <F5>=PREVIOUS-->");
  EXPECT_EQ(stored_part(1).slots, full.slots);
}

TEST_F(HaskiroScreens, LeavingTheOperationListOfOnePart) {
  struct Case {
    int code;
    const char* keys;
    std::optional<std::string> target;
    std::int16_t code_after;
    const char* shows;
  };
  const Case cases[] = {
      {0, "{F5}", "VEK", -7, ""},
      {0, "{ESC}", "VEK", -7, ""},
      {8, "{F5}", std::nullopt, 8, "SELECTION MENU"},
      {8, "{ENTER}", std::nullopt, 8, "SELECTION MENU"},
      {0, "{ENTER}", std::nullopt, 0, "MISCELLANEOUS"},
  };
  for (const Case& c : cases) {
    write_work_file({{"LETTERHEAD"}}, c.code);
    const auto outcome = run_haskiro(c.keys);
    EXPECT_EQ(outcome.target, c.target) << c.code << " " << c.keys;
    EXPECT_EQ(record1_code(), c.code_after) << c.code << " " << c.keys;
    EXPECT_TRUE(screen_shows(c.shows)) << c.code << " " << c.keys << "\n" << screen_text();
  }
}

TEST_F(HaskiroScreens, ThePartChooserMarksPartsWithEntries) {
  write_work_file({{"COVERS"}, {"INSIDE PAGES"}}, 8);
  BinderyPart with_operation;
  with_operation.slot(3).operation = 5;
  store_part(2, with_operation);
  const auto outcome = run_haskiro("");
  EXPECT_FALSE(outcome.target);
  EXPECT_EQ(row(7), "CHOOSE PART FOR ENTERING  BINDERY OPERATIONS");
  EXPECT_EQ(row(8), std::string(29, ' ') + std::string(27, '_'));
  EXPECT_EQ(row(10), std::string(19, ' ') + "1. STOCK #  1  COVERS");
  EXPECT_EQ(row(11), std::string(19, ' ') + "2. STOCK #  2  INSIDE PAGES              **");
  EXPECT_EQ(row(23).substr(0, 66),
            "PART TO EDIT, <ENTER>=NEXT, <F5>=PREVIOUS, <ESC>=SELECTION MENU-->");

  // With all sections in order, F5 goes back to the estimate sections program.
  write_work_file({{"COVERS"}, {"INSIDE PAGES"}}, 0);
  EXPECT_EQ(run_haskiro("4{F5}").target, "VEK");
  EXPECT_EQ(record1_code(), -7);
  // Part 2 chosen: its operation list, its number in the header.
  write_work_file({{"COVERS"}, {"INSIDE PAGES"}}, 8);
  run_haskiro("2");
  EXPECT_EQ(row(1).substr(0, 17), " PRESS STOCK # 2 ");
  EXPECT_EQ(row(3).substr(41), "JOB DESCRIPTION: INSIDE PAGES        *");
}

TEST_F(HaskiroScreens, AWorkFileWithoutPartsRefusesEveryPartNumber) {
  write_work_file({}, 8);
  EXPECT_EQ(run_haskiro("1" "3" "{ESC}" "{ESC}").target, "KALUMER");
  EXPECT_TRUE(screen_shows("SELECTION MENU")) << screen_text();
  write_work_file({}, 0);
  EXPECT_EQ(run_haskiro("1" "{F5}").target, "VEK");
}

TEST_F(HaskiroScreens, MiscellaneousLinesFirstRunAndAClearedLine) {
  write_work_file({{"LETTERHEAD"}}, 9);
  // Line 1 entered whole; a class that is none of O, E, D clears line 2 and ends the run.
  const auto outcome = run_haskiro(
      "o"
      "DIE CUTTING{ENTER}"
      "1,310.5{ENTER}"
      "y"
      "X"
      "{ESC}"
      "{ESC}");
  EXPECT_EQ(outcome.target, "KALUMER");
  const auto plus6 = record(7);
  EXPECT_EQ(plus6[0], 'O');
  EXPECT_EQ(plus6[1], 'Y');
  const BinderyPart part = stored_part(1);
  EXPECT_EQ(part.line(1).charge, 1310.5);
  EXPECT_EQ(part.line(1).description, "DIE CUTTING         ");
  EXPECT_EQ(part.line(2), (MiscCostLine{'N', std::string(20, ' '), 0, 'N'}));
  EXPECT_EQ(plus6[60], 0) << "line 3 was never entered";
  EXPECT_EQ(record(1)[0], '*');
  EXPECT_EQ(record1_code(), 1) << "the save of part 1 numbers it";
}

TEST_F(HaskiroScreens, TheMiscellaneousScreenShowsTheLines) {
  write_work_file({{"LETTERHEAD", 5000, 3}}, 9);
  BinderyPart part;
  part.line(1) = {'E', "RUSH", 75, 'N'};
  part.set_flag(38, true);
  store_part(1, part);
  run_haskiro("");
  EXPECT_EQ(row(6), std::string(29, ' ') + "MISCELLANEOUS");
  EXPECT_EQ(row(7),
            " CLASS       DESCRIPTION                CHARGE         QTY.DEP.       ALL MUL.");
  EXPECT_EQ(row(9), "1  E     RUSH                             $75.00        N            Y");
  EXPECT_EQ(row(16), "    NOTE: All Mul. refers to whether amount is for sum of all multiples");
  // Reverse texts are the block's background on its foreground (7 on 1 here), and every one is
  // followed by the normal pair again.
  const Screen& screen = console().screen();
  EXPECT_EQ(screen.cell(7, 2).attr, make_attribute(1, 7));
  EXPECT_EQ(screen.cell(7, 8).attr, make_attribute(7, 1));
  EXPECT_EQ(screen.cell(1, 2).attr, make_attribute(1, 7)) << "the press-stock header";
  EXPECT_EQ(screen.cell(9, 10).attr, make_attribute(7, 1));
}

TEST_F(HaskiroScreens, TheClosingBoxAfterTheLastPart) {
  struct Case {
    const char* box_keys;
    std::optional<std::string> target;
    const char* shows;
  };
  const Case cases[] = {
      {"{ENTER}", "VOSKA", ""},  // "Calculate" is highlighted first
      {"S", std::nullopt, "SELECTION MENU"},
      {"{ESC}", std::nullopt, "OVERTIME PERCENTAGES"},  // back where the box came from
  };
  for (const Case& c : cases) {
    write_work_file({{"LETTERHEAD"}}, 0);
    // Bindery list left with ENTER; the first line's class ended with F9; the overtime screen:
    // percentage 1 set to 15, then ENTER.
    const std::string keys = std::string(
                                 "{ENTER}"
                                 "{F9}"
                                 "{ENTER}"
                                 "115{ENTER}"
                                 "{ENTER}") +
                             c.box_keys;
    const auto outcome = run_haskiro(keys);
    EXPECT_EQ(outcome.target, c.target) << c.box_keys;
    EXPECT_TRUE(screen_shows(c.shows)) << c.box_keys << "\n" << screen_text();
    EXPECT_EQ(stored_part(1).overtime[0], 15);
    const auto record1 = record(1);
    EXPECT_EQ(record1[0], '*');
    EXPECT_EQ(record1_code(), 1) << "the calculation hand-over stores no code";
  }
}

TEST_F(HaskiroScreens, OvertimeEnterOnAnEarlierPartOffersTheNextPart) {
  write_work_file({{"COVERS"}, {"INSIDE PAGES"}}, 0);
  // Bindery chooser: ENTER; miscellaneous chooser: part 1, F9, overtime ENTER.
  auto outcome = run_haskiro(
      "{ENTER}"
      "1"
      "E{F9}"
      "{ENTER}"
      "{ENTER}");
  EXPECT_FALSE(outcome.target);
  EXPECT_EQ(row(7), "CHOOSE PART FOR ENTERING  MISCELLANEOUS COSTS & OVERTIME") << screen_text();
  EXPECT_EQ(row(10).substr(19), "1. STOCK #  1  COVERS                    **");

  write_work_file({{"COVERS"}, {"INSIDE PAGES"}}, 0);
  outcome = run_haskiro(
      "{ENTER}"
      "2"
      "{F9}"
      "{ENTER}"
      "{ENTER}"
      "C");
  EXPECT_EQ(outcome.target, "VOSKA");
}

}  // namespace
}  // namespace shop::bindery
