// HASKIRO run whole on the demo shop: a two-part estimate's bindery and extra-charge sections,
// the closing box and the hand-over to the calculation; the menu and F5 hand-overs; the access
// test and a locked work file; and the whole estimate road from the estimating menu to the
// calculation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>

#include "common/block/carrier.h"
#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/records/record_file.h"
#include "tests/support/demo_shop.h"
#include "tests/support/record_file_holder.h"
#include "tests/unit/bindery_test_files.h"

namespace shop::testing {
namespace {

// Little-endian bytes as the records hold them.
std::string int16_bytes(int v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
std::string single_bytes(float v) {
  char b[4];
  std::memcpy(b, &v, 4);
  return std::string(b, 4);
}

// A slot entry: counts A-C, difficulty x 100, quantities A-C, sheets, length edge, spoilage,
// operation.
std::string slot_bytes(int a, int b, int c, int difficulty, float qa, float qb, float qc,
                       int sheets, float length, int spoilage, int operation) {
  return int16_bytes(a) + int16_bytes(b) + int16_bytes(c) + int16_bytes(difficulty) +
         single_bytes(qa) + single_bytes(qb) + single_bytes(qc) + int16_bytes(sheets) +
         single_bytes(length) + int16_bytes(spoilage) + int16_bytes(operation);
}

std::string line_bytes(char cls, char qty, float charge, const std::string& description) {
  std::string d = description;
  d.resize(20, ' ');
  return std::string{cls, qty} + single_bytes(charge) + single_bytes(0) + d;
}

class HaskiroRun : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shop_.made()); }

  std::string table(const std::string& name) const { return (shop_.dir() / name).string(); }

  void prepare(const std::vector<TestPart>& parts, int code) {
    write_test_work_file(table("PASSB.EST"), parts, code);
    write_test_bindery_table(table("BINDERY.EST"), test_operations());
  }

  std::string record(std::int64_t n) const {
    const auto bytes = record_bytes(table("PASSB.EST"), n);
    return std::string(bytes.begin(), bytes.end());
  }

  DemoShop shop_;
};

// HASKIRO's keys for a two-part estimate (part 1 with one multiple and a final quantity of
// 2000, part 2 with two multiples and 8000), from its bindery part chooser to the closing box.
const std::string kTwoPartBinderyKeys =
    // Bindery, part 1: operation 1 with spoilage 3, two of option A, difficulty .9.
    "1"
    "1{ENTER}"
    "3{ENTER}"
    "2{ENTER}{ENTER}"
    ".9{ENTER}"
    "{ENTER}{ENTER}"
    "{ENTER}"
    "{ENTER}"
    // Part 2: operation 2, one of option A, 25 sheets per book, for all multiples.
    "2"
    "2{ENTER}"
    "{ENTER}"
    "1{ENTER}{ENTER}"
    "{ENTER}"
    "{ENTER}{ENTER}"
    "25{ENTER}"
    "Y"
    "{ENTER}"
    "{ENTER}"
    // On to the extra charges; part 1: one line, the bindery overtime at 10 percent.
    "{ENTER}"
    "1"
    "E"
    "RUSH FEE{ENTER}"
    "75{ENTER}"
    "N"
    "{F9}"
    "{ENTER}"
    "4"
    "10{ENTER}"
    "{ENTER}"
    // Part 2: one line for all multiples; ENTER on its overtime screen opens the closing box.
    "2"
    "d"
    "TRUCK{ENTER}"
    "45.25{ENTER}"
    "Y"
    "Y"
    "{F9}"
    "{ENTER}"
    "{ENTER}";

// What those keys leave in records +0, +3, +4 and +6 of both parts of the work file.
void expect_two_part_bindery_records(const std::function<std::string(std::int64_t)>& record) {
  // Part 1: records 1 (header), 4 (+3), 5 (+4), 7 (+6).
  const std::string header1 = record(1);
  EXPECT_EQ(header1[0], '*');
  EXPECT_EQ(header1.substr(218), int16_bytes(1)) << "the last save of part 1 numbered it";
  const std::string plus3 = record(4);
  EXPECT_EQ(plus3.substr(0, 30), slot_bytes(2, 0, 0, 90, 2000, 2000, 0, 0, 0, 3, 1));
  EXPECT_EQ(plus3.substr(30, 180), std::string(180, '\0'));
  EXPECT_EQ(plus3.substr(210, 8),
            int16_bytes(0) + int16_bytes(0) + int16_bytes(0) + int16_bytes(10));
  const std::string plus4 = record(5);
  EXPECT_EQ(plus4.substr(0, 150), std::string(150, '\0'));
  EXPECT_EQ(plus4.substr(150, 51), std::string(50, '0') + " ");
  const std::string plus6 = record(7);
  EXPECT_EQ(plus6.substr(0, 30), line_bytes('E', 'N', 75, "RUSH FEE"));
  EXPECT_EQ(plus6.substr(30, 30), std::string(30, '\0')) << "line 2 was left at its class with F9";

  // Part 2: records 14, 17, 18, 20.
  const std::string header2 = record(14);
  EXPECT_EQ(header2[0], '*');
  EXPECT_EQ(header2.substr(218), int16_bytes(2));
  EXPECT_EQ(record(17).substr(0, 30), slot_bytes(1, 0, 0, 100, 8000, 8000, 0, 25, 0, 0, 2));
  std::string flags(50, '0');
  flags[25] = '1';  // slot 1: all multiples combined
  flags[37] = '1';  // line 1: for the sum of all multiples
  EXPECT_EQ(record(18).substr(150, 51), flags + " ");
  EXPECT_EQ(record(20).substr(0, 30), line_bytes('D', 'Y', 45.25f, "TRUCK"));
}

TEST_F(HaskiroRun, TwoPartsThroughBinderyAndExtraChargesToTheCalculation) {
  prepare({{"COVERS", 2000, 1}, {"INSIDE PAGES", 8000, 2}}, 0);
  const std::string before_plus4 = record(5);
  // "Calculate"; the calculation stand-in hands back to the estimating menu.
  RunResult r = shop_
                    .run("HASKIRO", kTwoPartBinderyKeys +
                                        "{ENTER}"
                                        "x"
                                        "{ESC}")
                    .run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int box = find_screen(r, "HASKIRO", "All Input Completed. Where to Now?");
  ASSERT_GE(box, 0) << dump(r);
  EXPECT_NE(r.screens[box].text().find("Calculate"), std::string::npos);
  EXPECT_NE(r.screens[box].text().find("Selection Menu"), std::string::npos);
  EXPECT_GT(find_screen(r, "VOSKA", "ESTIMATE RECEIVED FOR CALCULATION", box), box) << dump(r);

  expect_two_part_bindery_records([this](std::int64_t n) { return record(n); });
  EXPECT_EQ(record(5).substr(201), before_plus4.substr(201))
      << "initials and salesman pass through";
  EXPECT_EQ(record(30).substr(0, 30), std::string(30, '\0')) << "part 3 was never touched";
}

TEST_F(HaskiroRun, MenuChoiceElevenGoesToTheSectionsProgramWithItsCode) {
  prepare({{"LETTERHEAD"}}, 10);
  // The sections program hands 11 on to the estimate menu program's job description.
  RunResult r = shop_.run("HASKIRO", "11{ENTER}").run();
  const int menu = find_screen(r, "HASKIRO", "SELECTION MENU");
  ASSERT_GE(menu, 0) << dump(r);
  EXPECT_GT(find_screen(r, "ORTELAN", "JOB DESCRIPTION", menu), menu) << dump(r);
  EXPECT_EQ(record(1).substr(218), int16_bytes(11));
  EXPECT_EQ(record(1)[0], 'Q') << "nothing else of record 1 is written";
}

TEST_F(HaskiroRun, PreviousAtTheFirstBinderyStepGoesBackToTheSectionsProgram) {
  prepare({{"LETTERHEAD"}}, 0);
  RunResult r = shop_.run("HASKIRO", "{F5}").run();
  const int list = find_screen(r, "HASKIRO", "ENTER BINDERY CHOICE");
  ASSERT_GE(list, 0) << dump(r);
  EXPECT_GT(find_screen(r, "VEK", "ALL SECTIONS IN ORDER", list), list) << dump(r);
  EXPECT_EQ(record(1).substr(218), int16_bytes(-7));
}

TEST_F(HaskiroRun, AWrongAccessValueStopsItBeforeAnyFileIsTouched) {
  prepare({{"LETTERHEAD"}}, 8);
  const std::string before = read_whole_file(table("PASSB.EST"));
  // Handed over with a block whose access value is not the suite's.
  CommonBlock block;
  block.set_number(slot::kAccessValue, 0);
  block.set_text(slot::kProgramPath, std::string(SHOP_BIN_DIR) + "/");
  block.set_text(slot::kTablePath, shop_.dir().string() + "/");
  block.set_number(slot::kScreenForeground, 7);
  write_carrier((shop_.scratch() / "block.carrier").string(), block, nullptr);
  ProgramRun run = shop_.run("HASKIRO", "");
  run.env["SHOP_HANDOVER"] = "1";

  RunResult r = run.run();
  EXPECT_EQ(r.exit_status, 1);
  ASSERT_FALSE(r.screens.empty());
  EXPECT_EQ(r.screens.back().lines[12],
            std::string(14, ' ') + "PROGRAM ACCESS DENIED --- NO AUTHORIZATION");
  EXPECT_EQ(read_whole_file(table("PASSB.EST")), before);
}

// Another program holding the work file: the error trap reports the locked file over the screen
// and hands the estimate back to the estimating menu.
TEST_F(HaskiroRun, AWorkFileHeldElsewhereIsReportedAsLocked) {
  prepare({{"LETTERHEAD"}}, 8);
  RecordFileHolder holder(table("PASSB.EST"), "update", "220");
  ASSERT_EQ(holder.first_line(), "ready");
  RunResult r = shop_.run("HASKIRO", "x{ESC}").run();
  holder.finish();

  const int trap = find_screen(r, "HASKIRO", "Press Any Key to Continue");
  ASSERT_GE(trap, 0) << dump(r);
  EXPECT_EQ(r.screens[trap].lines[11].substr(0, 18), " ERROR 70  IN LINE") << dump(r);
  EXPECT_NE(r.screens[trap].lines[11].find(" OF HASKIRO"), std::string::npos);
  EXPECT_EQ(r.screens[trap].lines[12], "    Error attempting to open a LOCKED file");
  EXPECT_GT(find_screen(r, "KALUMER", "ESTIMATING MENU", trap), trap) << dump(r);
  EXPECT_EQ(r.exit_status, 0);
}

// The whole estimate road: the estimating menu, a new estimate, the estimate menu program's
// sections, the sections program, the bindery program and the calculation, with the F5 returns
// between the programs.
TEST_F(HaskiroRun, TheWholeEstimateRoadForATwoPartEstimate) {
  const std::string keys =
      // KALUMER: new estimate. ORTELAN's job description: two parts, the invoice description,
      // the initials; ENTER to its menu, ENTER for all sections in order.
      "1"
      "2"
      "BOOKLET{ENTER}"
      "{ENTER}"
      "ABC{ENTER}"
      "{ENTER}"
      "{ENTER}"
      // Job specifications: quantities, sizes and descriptions of both parts, then the
      // multiples (1 and 2).
      "2000{ENTER}8000{ENTER}"
      "8.5{ENTER}11{ENTER}"
      "8.5{ENTER}11{ENTER}"
      "COVERS{ENTER}INSIDE PAGES{ENTER}"
      "7"
      "1{ENTER}2{ENTER}"
      "{ENTER}"
      // Paper part chooser: on; job classes B and C; on to the sections program.
      "{ENTER}"
      "BC"
      "{ENTER}"
      // VEK: on to the bindery. HASKIRO's part chooser: F5 back to VEK, F5 back to ORTELAN's
      // job classification, on again, and on from VEK to HASKIRO.
      "{ENTER}"
      "{F5}"
      "{F5}"
      "{ENTER}"
      "{ENTER}"
      // On to the miscellaneous part chooser, and F5 back to the bindery part chooser.
      "{ENTER}"
      "{F5}";
  // Then the bindery and extra charges of both parts, "Calculate", and the calculation's
  // hand-back to the estimating menu, which is left. The bindery keys are those of this test's
  // operation table.
  write_test_bindery_table(table("BINDERY.EST"), test_operations());
  RunResult r = shop_
                    .run("KALUMER", keys + kTwoPartBinderyKeys +
                                        "{ENTER}"
                                        "x"
                                        "{ESC}")
                    .run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);

  // The programs in the order the road passed them.
  const int jd = find_screen(r, "ORTELAN", "JOB DESCRIPTION");
  const int js = find_screen(r, "ORTELAN", "JOB SPECIFICATIONS", jd);
  const int jc = find_screen(r, "ORTELAN", "JOB CLASSIFICATION", js);
  const int vek = find_screen(r, "VEK", "ALL SECTIONS IN ORDER", jc);
  const int chooser =
      find_screen(r, "HASKIRO", "CHOOSE PART FOR ENTERING  BINDERY OPERATIONS", vek);
  const int vek_again = find_screen(r, "VEK", "ALL SECTIONS IN ORDER", chooser);
  const int jc_again = find_screen(r, "ORTELAN", "JOB CLASSIFICATION", vek_again);
  const int haskiro_again = find_screen(r, "HASKIRO", "BINDERY OPERATIONS", jc_again);
  const int misc_chooser =
      find_screen(r, "HASKIRO", "MISCELLANEOUS COSTS & OVERTIME", haskiro_again);
  const int bindery_back =
      find_screen(r, "HASKIRO", "CHOOSE PART FOR ENTERING  BINDERY OPERATIONS", misc_chooser);
  const int box = find_screen(r, "HASKIRO", "All Input Completed. Where to Now?", bindery_back);
  const int voska = find_screen(r, "VOSKA", "ESTIMATE RECEIVED FOR CALCULATION", box);
  for (int at : {jd, js, jc, vek, chooser, vek_again, jc_again, haskiro_again, misc_chooser,
                 bindery_back, box, voska}) {
    ASSERT_GE(at, 0) << dump(r);
  }
  EXPECT_NE(r.screens[voska].text().find("STOCK 1: COVERS"), std::string::npos)
      << r.screens[voska].text();
  EXPECT_GE(find_screen(r, "KALUMER", "ESTIMATING MENU", voska), 0);

  // What ORTELAN took, in both part headers.
  const std::string header1 = record(1);
  const std::string header2 = record(14);
  EXPECT_EQ(header1.substr(64, 25), "COVERS" + std::string(19, ' '));
  EXPECT_EQ(header2.substr(64, 25), "INSIDE PAGES" + std::string(13, ' '));
  EXPECT_EQ(header1.substr(89, 4), single_bytes(2000));
  EXPECT_EQ(header2.substr(89, 4), single_bytes(8000));
  EXPECT_EQ(header1.substr(93, 4), int16_bytes(850) + int16_bytes(1100));
  EXPECT_EQ(header1.substr(97, 2), int16_bytes(1)) << "class B";
  EXPECT_EQ(header2.substr(97, 2), int16_bytes(2)) << "class C";
  EXPECT_EQ(header1.substr(101, 2), int16_bytes(1));
  EXPECT_EQ(header2.substr(101, 2), int16_bytes(2));
  for (const std::string& h : {header1, header2}) {
    EXPECT_EQ(h.substr(191, 2), int16_bytes(2));
    EXPECT_EQ(h.substr(193, 25), "BOOKLET" + std::string(18, ' '));
  }
  // And what HASKIRO took; the initials stand in part 1's record +4.
  EXPECT_EQ(record(5).substr(211, 3), "ABC");
  expect_two_part_bindery_records([this](std::int64_t n) { return record(n); });
}

}  // namespace
}  // namespace shop::testing
