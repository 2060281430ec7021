// The estimate road driven whole: KALUMER, the estimate start NUVELTAS, the estimate menu program
// ORTELAN with its sections, and the stand-ins VEK and VOSKA, on the demo shop. Each run checks
// the estimate work file's bytes afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>

#include "common/records/encoding.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "estimating/estimate_work_file.h"
#include "tests/support/demo_shop.h"
#include "tests/support/record_file_holder.h"

namespace shop::testing {
namespace {

// The first screen on which the program waits.
std::string first_screen_of(const RunResult& r, const std::string& program) {
  for (const DumpedScreen& s : r.screens) {
    if (s.program == program) return s.text();
  }
  return "";
}

// The work file's bytes, read after a run.
class WorkFileBytes {
 public:
  explicit WorkFileBytes(const std::filesystem::path& path) : bytes_(read_whole_file(path)) {}
  std::size_t records() const { return bytes_.size() / kJobFileRecordLength; }
  const std::string& all() const { return bytes_; }
  ConstByteSpan field(std::int64_t record, Field f) const {
    const auto* base = reinterpret_cast<const std::uint8_t*>(bytes_.data());
    return ConstByteSpan(base + (record - 1) * kJobFileRecordLength + f.offset, f.width);
  }
  int integer(std::int64_t record, Field f) const { return decode_int16(field(record, f)); }
  float single(std::int64_t record, Field f) const { return decode_single(field(record, f)); }
  std::string text(std::int64_t record, Field f) const { return decode_text(field(record, f)); }
  long size(std::int64_t record, Field f) const { return integer(record, f) + 32768L; }

 private:
  std::string bytes_;
};

class EstimateRoad : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shop_.made()); }

  std::filesystem::path work_file_path() const { return shop_.dir() / "PASSB.EST"; }
  WorkFileBytes work_file() const { return WorkFileBytes(work_file_path()); }

  // A fresh estimate of one part, as the estimate start leaves it, with the code given.
  void prepare_estimate(int code) const {
    RecordFile work;
    work.open(work_file_path().string(), kJobFileRecordLength, OpenKind::Update);
    estimating::write_fresh_estimate(work);
    estimating::store_selection_code(work, code);
    work.close();
  }

  RunResult run(const std::string& program, const std::string& keys) const {
    return shop_.run(program, keys).run();
  }

  DemoShop shop_;
};

// KALUMER's new estimate through NUVELTAS into ORTELAN: job description, the all-sections run
// through specifications, paper with a Dutch cut and the class, handed on to VEK with code 0.
TEST_F(EstimateRoad, NewEstimateThroughTheSectionsToVek) {
  const std::string keys =
      "1"                                                            // KALUMER: new estimate
      "1BUSINESS CARDS FOR ACORN INSURANCE AGENCY{ENTER}{ENTER}JDS{ENTER}"  // parts, invoice, initials
      "{ENTER}"                                                      // on to the selection menu
      "{F1}"                                                         // all sections
      "5000{ENTER}8.5{ENTER}11{ENTER}{ENTER}{ENTER}"                 // quantity, size, description kept
      "4{ENTER}1{ENTER}1"                                            // COVER, 65# WHITE, 20 x 26
      "8.5{ENTER}11{ENTER}{ENTER}"                                   // press sheet, on to the yield
      "C1{ENTER}{ENTER}"                                             // Dutch cut, one up
      "x"                                                            // the cutting instructions
      "B{ENTER}";                                                    // class B, on to VEK
  const RunResult r = run("KALUMER", keys);
  EXPECT_EQ(r.exit_status, 3) << dump(r);  // the script ends while VEK waits
  const int start = find_screen(r, "NUVELTAS", "NEW ESTIMATE");
  ASSERT_GE(start, 0) << dump(r);
  const int description = find_screen(r, "ORTELAN", "JOB DESCRIPTION", start);
  ASSERT_GT(description, start) << dump(r);
  const int yield = find_screen(r, "ORTELAN", "C. DUTCH CUT =  5  OUT", description);
  ASSERT_GT(yield, description) << dump(r);
  EXPECT_NE(r.screens[yield].text().find("A. GRAIN SAME AS ORIGINAL SHEET =  4  OUT"), std::string::npos);
  const int instructions = find_screen(r, "ORTELAN", "Instructions for  DUTCH CUTTING  stock", yield);
  ASSERT_GT(instructions, yield) << dump(r);
  const std::string cut = r.screens[instructions].text();
  // The numbers are printed in free format between the blanks of the reversed fields.
  EXPECT_NE(cut.find("1. CUT THROUGH THE   20   INCH SIDE FIRST"), std::string::npos) << cut;
  EXPECT_NE(cut.find("2. MAKE   1   CUTS EACH   8.5   INCHES WIDE"), std::string::npos) << cut;
  const int classes = find_screen(r, "ORTELAN", "JOB CLASSIFICATION", instructions);
  ASSERT_GT(classes, instructions) << dump(r);
  EXPECT_GT(find_screen(r, "VEK", "ALL SECTIONS IN ORDER", classes), classes) << dump(r);

  using namespace job_header;
  const WorkFileBytes w = work_file();
  ASSERT_EQ(w.records(), 39u);
  EXPECT_EQ(w.text(1, kStatus), "*");
  EXPECT_EQ(w.integer(1, kSelectionCode), 0);
  EXPECT_EQ(w.text(1, kJobDescription), "BUSINESS CARDS FOR ACORN ");
  EXPECT_EQ(w.text(1, kInvoiceDescription), "BUSINESS CARDS FOR ACORN ");
  EXPECT_EQ(w.text(9, invoice_continuation_record::kLineOneTail), "INSURANCE AGENCY    ");
  EXPECT_FLOAT_EQ(w.single(1, kFinalQuantity), 5000);
  EXPECT_EQ(w.integer(1, kFinalSizeFirst), 850);
  EXPECT_EQ(w.integer(1, kFinalSizeSecond), 1100);
  EXPECT_EQ(w.integer(1, kPaperGroup), 4);
  EXPECT_EQ(w.integer(1, kPaperSubGroup), 1);
  EXPECT_EQ(w.text(1, kStockDescription), "65# WHITE COVER          ");
  EXPECT_EQ(w.size(1, kStockAcross), 20000);
  EXPECT_EQ(w.size(1, kStockWith), 26000);
  EXPECT_EQ(w.integer(1, kStockHeight), 9);
  EXPECT_FLOAT_EQ(w.single(1, kStockPrice), 98.70f);
  EXPECT_FLOAT_EQ(w.single(1, kStockItemNumber), 1401);
  EXPECT_EQ(w.integer(1, kDifficulty), 120);
  EXPECT_EQ(w.text(1, kCuttingMethod), "C");
  EXPECT_EQ(w.integer(1, kNumberOut), 5);
  EXPECT_EQ(w.integer(1, kNumberUp), 1);
  EXPECT_EQ(w.size(1, kPressAcross), 8500);
  EXPECT_EQ(w.size(1, kPressWith), 11000);
  EXPECT_EQ(w.integer(1, kJobClass), 1);
  EXPECT_EQ(w.integer(1, kMultiples), 0);
  EXPECT_EQ(w.integer(2, preparation_record::kAbsorbency), 50);
  EXPECT_EQ(w.integer(3, preparation_more_record::kStockSizeNumber), 1);
  for (std::int64_t header : {1, 14, 27}) {
    EXPECT_EQ(w.integer(header, kNumberOfParts), 1) << header;
    EXPECT_EQ(w.text(header + 4, bindery_second_record::kEstimatorInitials), "JDS") << header;
  }
  // Part 2 was never saved: its header is as the estimate start left it.
  EXPECT_EQ(w.text(14, kStatus), " ");
  EXPECT_EQ(w.integer(14, kPartNumber), 2);
}

// F5 on VEK's first screen sends -7 back; ORTELAN opens the job classification screen.
TEST_F(EstimateRoad, BackFromVekOpensTheJobClassification) {
  prepare_estimate(0);
  // The class entry runs first (every part is class A), then the prompt, the menu, KALUMER.
  const RunResult r = run("VEK", "{F5}{ESC}{ESC}{ESC}{ESC}");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int classes = find_screen(r, "ORTELAN", "JOB CLASSIFICATION");
  ASSERT_GE(classes, 0) << dump(r);
  EXPECT_EQ(first_screen_of(r, "ORTELAN"), r.screens[classes].text());
  EXPECT_GT(find_screen(r, "ORTELAN", "SELECTION MENU", classes), classes) << dump(r);
  // The class screen stored part 1, which put its part number 1 over the -7.
  EXPECT_EQ(work_file().integer(1, job_header::kSelectionCode), 1);
  EXPECT_EQ(work_file().text(1, job_header::kStatus), "*");
}

// Code 11 passes VEK straight through without a key read; its screen is dumped all the same at
// the hand-over, and ORTELAN numbers its screens on after it.
TEST_F(EstimateRoad, AStandInPassingStraightOnLeavesItsScreen) {
  prepare_estimate(11);
  const RunResult r = run("VEK", "{ESC}{ESC}");
  ASSERT_GE(r.screens.size(), 2u) << dump(r);
  EXPECT_EQ(r.screens[0].program, "VEK");
  EXPECT_EQ(r.screens[1].program, "ORTELAN");
  EXPECT_EQ(r.screens[1].number, r.screens[0].number + 1);
  EXPECT_GE(find_screen(r, "ORTELAN", "JOB DESCRIPTION"), 1) << dump(r);
}

struct StartCase {
  int code;
  const char* first_screen;
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << "code " << c.code; }
};

class StartCode : public EstimateRoad, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartCode, OpensItsFirstScreen) {
  prepare_estimate(GetParam().code);
  const std::string before = work_file().all();
  const RunResult r = run("ORTELAN", "");
  EXPECT_EQ(r.exit_status, 3);
  EXPECT_NE(first_screen_of(r, "ORTELAN").find(GetParam().first_screen), std::string::npos) << dump(r);
  EXPECT_EQ(work_file().all(), before);  // nothing is written before an entry
}

INSTANTIATE_TEST_SUITE_P(
    Codes, StartCode,
    ::testing::Values(StartCase{0, "JOB DESCRIPTION"}, StartCase{11, "JOB DESCRIPTION"},
                      StartCase{1, "JOB SPECIFICATIONS"}, StartCase{2, "SELECT PAPER"},
                      StartCase{3, "JOB CLASSIFICATION"}, StartCase{-7, "JOB CLASSIFICATION"},
                      StartCase{-1, "JOB SPECIFICATIONS"}, StartCase{-4, "JOB SPECIFICATIONS"},
                      StartCase{4, "SELECTION MENU"}, StartCase{8, "SELECTION MENU"},
                      StartCase{9, "SELECTION MENU"}, StartCase{12, "SELECTION MENU"}));

// With two parts: the paper part chooser, the stock-size prompt, the press size, the class and
// job specifications screens print their numbers in free format (a blank before and after) and
// stand where they belong.
TEST_F(EstimateRoad, TwoPartScreensPrintTheirNumbersInFreeFormat) {
  prepare_estimate(2);
  {
    RecordFile work;
    work.open(work_file_path().string(), kJobFileRecordLength, OpenKind::Update);
    estimating::write_number_of_parts(work, 2);
  }
  const std::string keys =
      "14{ENTER}1{ENTER}1{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"  // part 1: COVER, 65# WHITE, 20 x 26
      "1{ENTER}{ENTER}{ENTER}{ESC}"                            // part 1 again: the size held
      "3{ENTER}BC{ENTER}"                                      // classes B and C
      "1{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ESC}"  // specifications
      "{ESC}{ESC}";
  const RunResult r = run("ORTELAN", keys);
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const std::string column_20(19, ' ');

  const int chooser = find_screen(r, "ORTELAN", "CHOOSE STOCK NUMBER for ");
  ASSERT_GE(chooser, 0) << dump(r);
  EXPECT_EQ(r.screens[chooser].lines[9], column_20 + " 1 . STOCK #  1");
  const int chosen = find_screen(r, "ORTELAN", "**", chooser);
  ASSERT_GT(chosen, chooser) << dump(r);
  EXPECT_EQ(r.screens[chosen].lines[9], column_20 + " 1 . STOCK #  1  65# WHITE COVER           **");
  EXPECT_EQ(r.screens[chosen].lines[10], column_20 + " 2 . STOCK #  2");

  const int groups = find_screen(r, "ORTELAN", "SELECT PAPER", chooser);
  ASSERT_GT(groups, chooser) << dump(r);
  EXPECT_EQ(r.screens[groups].lines[6].substr(0, 9), " 1 . BOND");
  const int size = find_screen(r, "ORTELAN", " ENTER STOCK SIZE ( 20  X  26  NOW SELECTED) , <ENTER>", chosen);
  EXPECT_GT(size, chosen) << dump(r);
  EXPECT_NE(r.screens[size].lines[10].find("   1 . 20.000 X 26.000"), std::string::npos) << dump(r);
  const int press = find_screen(r, "ORTELAN", " ENTER PRESS SIZE FOR  20  x  26  65# WHITE COVER", size);
  EXPECT_GT(press, size) << dump(r);

  const int classes = find_screen(r, "ORTELAN", "JOB CLASSIFICATION", chosen);
  ASSERT_GT(classes, chosen) << dump(r);
  const DumpedScreen& class_screen = r.screens[classes];
  EXPECT_EQ(class_screen.lines[5], "ENTER JOB TYPE FROM LIST BELOW FOR EACH OF THE FOLLOWING JOBS");
  EXPECT_EQ(class_screen.lines[7].substr(0, 15), std::string(9, ' ') + " 1 .  ");
  EXPECT_EQ(class_screen.lines[10], "A. STANDARD");
  EXPECT_EQ(class_screen.lines[11], "B. RUSH");

  const int specs = find_screen(r, "ORTELAN", "1. FINAL QTY.--->", classes);
  ASSERT_GT(specs, classes) << dump(r);
  EXPECT_EQ(r.screens[specs].lines[6], column_20 + " STOCK  1  " + std::string(9, ' ') + " STOCK  2");
  EXPECT_EQ(r.screens[specs].lines[11].substr(0, 32), column_20 + "STOCK # 1 -->");

  using namespace job_header;
  const WorkFileBytes w = work_file();
  EXPECT_EQ(w.integer(1, kJobClass), 1);
  EXPECT_EQ(w.integer(14, kJobClass), 2);
  EXPECT_EQ(w.integer(14, kPartNumber), 2);
  EXPECT_EQ(w.integer(1, kSelectionCode), 1);
}

// ENTER on the stock-size screen keeps a size only when the part holds a stock sheet: a size
// number without one is asked again.
TEST_F(EstimateRoad, StockSizeNumberWithoutAStockSheetIsAskedAgain) {
  prepare_estimate(2);
  {
    RecordFile work;
    work.open(work_file_path().string(), kJobFileRecordLength, OpenKind::Update);
    work.read(1);
    work.set_int16(job_header::kPaperGroup, 4);
    work.set_int16(job_header::kPaperSubGroup, 1);
    work.write(1);
    work.read(3);
    work.set_int16(preparation_more_record::kStockSizeNumber, 1);
    work.write(3);
  }
  const RunResult r = run("ORTELAN", "{ENTER}{ENTER}{ENTER}{ESC}{ESC}{ESC}{ESC}{ESC}");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int size = find_screen(r, "ORTELAN", " ENTER STOCK SIZE");
  ASSERT_GE(size, 0) << dump(r);
  EXPECT_GT(find_screen(r, "ORTELAN", " ENTER STOCK SIZE", size + 1), size) << dump(r);
  EXPECT_LT(find_screen(r, "ORTELAN", "ENTER PRESS SIZE FOR"), 0) << dump(r);
}

// A start code of 1 runs job specifications as a single section: it returns to the menu. Typed
// numbers drop their commas, and a size that does not fit is asked again.
TEST_F(EstimateRoad, SingleSectionReturnsToTheMenuAndRefusesWhatDoesNotFit) {
  prepare_estimate(1);
  const RunResult r = run("ORTELAN", "1,000{ENTER}999{ENTER}8.5{ENTER}11{ENTER}{ENTER}{ENTER}{ESC}{ESC}");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int specs = find_screen(r, "ORTELAN", "JOB SPECIFICATIONS");
  ASSERT_GE(specs, 0) << dump(r);
  EXPECT_GT(find_screen(r, "ORTELAN", "SELECTION MENU", specs), specs) << dump(r);
  const WorkFileBytes w = work_file();
  EXPECT_FLOAT_EQ(w.single(1, job_header::kFinalQuantity), 1000);
  EXPECT_EQ(w.integer(1, job_header::kFinalSizeFirst), 850);
  EXPECT_EQ(w.integer(1, job_header::kFinalSizeSecond), 1100);
  EXPECT_EQ(w.integer(1, job_header::kMultiples), 0);
  EXPECT_EQ(w.integer(1, job_header::kSelectionCode), 1);
}

// A quantity too big for its pattern is shown whole ("%1000000000"); corrected to 2500, none of
// its digits stay on the screen. The hint printed over the change prompt clears the whole row.
TEST_F(EstimateRoad, ACorrectedValueAndAHintLeaveNothingOldOnTheirRows) {
  prepare_estimate(1);
  const RunResult r = run("ORTELAN", "1e9{ENTER}{ENTER}{ENTER}{ENTER}1" "2500{ENTER}");
  const int wide = find_screen(r, "ORTELAN", "%1000000000");
  ASSERT_GE(wide, 0) << dump(r);
  const int prompt = find_screen(r, "ORTELAN", "NUMBER = CHANGE", wide);
  const int again = find_screen(r, "ORTELAN", "<ENTER>=NO CHANGE", prompt);
  ASSERT_GT(again, prompt) << dump(r);
  std::string placeholders;
  for (int i = 0; i < 7; ++i) placeholders += "\u2593";
  EXPECT_EQ(r.screens[again].lines[8], "1. FINAL QTY.--->  " + placeholders);
  EXPECT_EQ(r.screens[again].lines[22], std::string(31, ' ') + "<ENTER>=NO CHANGE");
  EXPECT_EQ(r.screens.back().lines[8], "1. FINAL QTY.--->     2500");
}

// Customer-provided stock typed in by hand; a stock dimension above 65.535 inches is asked
// again. The press sheet is the stock sheet: method "A", one out, no method entry.
TEST_F(EstimateRoad, CustomerProvidedStockOnTheSameSheet) {
  prepare_estimate(2);
  const std::string keys =
      "46{ENTER}"
      "65.56{ENTER}17{ENTER}22{ENTER}4{ENTER}{ENTER}12.5{ENTER}{ENTER}{ENTER}"  // entries 1-6
      "{ENTER}"                                                             // on to the press size
      "{ENTER}{ENTER}{ENTER}"                                               // press = stock
      "2{ENTER}{ENTER}"                                                     // two up
      "{ESC}{ESC}";
  const RunResult r = run("ORTELAN", keys);
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_GE(find_screen(r, "ORTELAN", "4. HANDLING CHARGE/M SHEETS------->"), 0) << dump(r);
  using namespace job_header;
  const WorkFileBytes w = work_file();
  EXPECT_EQ(w.integer(1, kPaperGroup), 46);
  EXPECT_EQ(w.text(1, kStockDescription), "CUST. PROVIDED           ");
  EXPECT_FLOAT_EQ(w.single(1, kStockItemNumber), 0);
  EXPECT_EQ(w.size(1, kStockAcross), 17000);
  EXPECT_EQ(w.size(1, kStockWith), 22000);
  EXPECT_EQ(w.integer(1, kStockHeight), 4);
  EXPECT_EQ(w.integer(1, kDifficulty), 100);
  EXPECT_FLOAT_EQ(w.single(1, kStockPrice), 12.5f);
  EXPECT_EQ(w.integer(2, preparation_record::kAbsorbency), 10);
  EXPECT_EQ(w.size(1, kPressAcross), 17000);
  EXPECT_EQ(w.size(1, kPressWith), 22000);
  EXPECT_EQ(w.text(1, kCuttingMethod), "A");
  EXPECT_EQ(w.integer(1, kNumberOut), 1);
  EXPECT_EQ(w.integer(1, kNumberUp), 2);
}

// The selection menu's 10 hands the estimate to VOSKA with status "*" and the code left as it
// was; 11 opens the job description; ESC and F9 write nothing.
TEST_F(EstimateRoad, MenuCalculateMarksTheEstimateAndKeepsTheCode) {
  prepare_estimate(4);
  const std::string before = work_file().all();
  const RunResult r = run("ORTELAN", "13{ENTER}10{ENTER}x{ESC}");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_GE(find_screen(r, "VOSKA", "ESTIMATE RECEIVED FOR CALCULATION"), 0) << dump(r);
  EXPECT_GE(find_screen(r, "KALUMER", "ESTIMATING MENU"), 0) << dump(r);
  const WorkFileBytes w = work_file();
  EXPECT_EQ(w.text(1, job_header::kStatus), "*");
  EXPECT_EQ(w.integer(1, job_header::kSelectionCode), 4);
  EXPECT_EQ(w.all().substr(1), before.substr(1));
}

TEST_F(EstimateRoad, MenuChangeOfStocksOpensTheJobDescription) {
  prepare_estimate(4);
  const std::string before = work_file().all();
  const RunResult r = run("ORTELAN", "11{ENTER}");
  const int menu = find_screen(r, "ORTELAN", "SELECTION MENU");
  ASSERT_GE(menu, 0) << dump(r);
  EXPECT_GT(find_screen(r, "ORTELAN", "JOB DESCRIPTION", menu), menu) << dump(r);
  EXPECT_EQ(work_file().all(), before);
}

TEST_F(EstimateRoad, MenuEscapeAndRestart) {
  prepare_estimate(4);
  const std::string before = work_file().all();
  const RunResult escape = run("ORTELAN", "{ESC}{ESC}");
  EXPECT_EQ(escape.exit_status, 0) << dump(escape);
  EXPECT_GE(find_screen(escape, "KALUMER", "ESTIMATING MENU"), 0) << dump(escape);
  EXPECT_EQ(work_file().all(), before);

  // F9: the estimate start asks before it replaces the estimate, then makes a fresh one (code 0)
  // and ORTELAN opens its description.
  {
    RecordFile work;
    work.open(work_file_path().string(), kJobFileRecordLength, OpenKind::Update);
    work.read(1);
    work.set_text(job_header::kJobDescription, "OLD ESTIMATE");
    work.write(1);
  }
  const RunResult restart = run("ORTELAN", "{F9}Y");
  const int fresh = find_screen(restart, "NUVELTAS", "REPLACE THE ESTIMATE IN THE WORK FILE? (Y/N)");
  ASSERT_GE(fresh, 0) << dump(restart);
  EXPECT_GT(find_screen(restart, "ORTELAN", "JOB DESCRIPTION", fresh), fresh) << dump(restart);
  const WorkFileBytes w = work_file();
  EXPECT_EQ(w.integer(1, job_header::kSelectionCode), 0);
  EXPECT_EQ(w.text(1, job_header::kJobDescription), std::string(25, ' '));
}

// Choices 4-7 go to VEK with their code; VEK returns to ORTELAN's selection menu.
TEST_F(EstimateRoad, MenuHandsASectionToVekAndGetsItBack) {
  prepare_estimate(4);
  const RunResult r = run("ORTELAN", "5{ENTER}x{ESC}{ESC}");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int vek = find_screen(r, "VEK", "CAMERA  &  PROOFS");
  ASSERT_GE(vek, 0) << dump(r);
  EXPECT_GT(find_screen(r, "ORTELAN", "SELECTION MENU", vek), vek) << dump(r);
  EXPECT_EQ(work_file().integer(1, job_header::kSelectionCode), 5);
}

// An empty "JOBCLASS.EST" ends the program with the shop-parameter message, before the work file
// is opened.
TEST_F(EstimateRoad, EmptyJobClassTableLeavesForTheMenu) {
  prepare_estimate(4);
  const std::string before = work_file().all();
  std::filesystem::resize_file(shop_.dir() / "JOBCLASS.EST", 0);
  const RunResult r = run("ORTELAN", "{ESC}");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int message = find_screen(r, "ORTELAN", "NOT ALL SHOP PARAMETERS CREATED, RETURNING TO MENU");
  ASSERT_GE(message, 0) << dump(r);
  EXPECT_EQ(r.screens[message].lines[9].find("NOT ALL"), 9u);
  EXPECT_GT(find_screen(r, "KALUMER", "ESTIMATING MENU", message), message) << dump(r);
  EXPECT_EQ(work_file().all(), before);
}

TEST_F(EstimateRoad, EmptyPaperTableLeavesForTheMenu) {
  prepare_estimate(2);
  const std::string before = work_file().all();
  std::filesystem::resize_file(shop_.dir() / "PAPER.EST", 0);
  const RunResult r = run("ORTELAN", "{ESC}");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_GE(find_screen(r, "ORTELAN", "NOT ALL SHOP PARAMETERS CREATED, RETURNING TO MENU"), 0) << dump(r);
  EXPECT_EQ(work_file().all(), before);  // the part is left unsaved
}

// A class table held by another program is reported as the locked file it is.
TEST_F(EstimateRoad, LockedJobClassTableIsReportedAsError70) {
  prepare_estimate(4);
  RecordFileHolder holder((shop_.dir() / "JOBCLASS.EST").string(), "update", "20");
  ASSERT_EQ(holder.first_line(), "ready");
  const RunResult r = run("ORTELAN", "x{ESC}");
  holder.finish();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int trap = find_screen(r, "ORTELAN", "Press Any Key to Continue");
  ASSERT_GE(trap, 0) << dump(r);
  EXPECT_EQ(r.screens[trap].lines[11], " ERROR 70  IN LINE 110  OF ORTELAN");
  EXPECT_EQ(r.screens[trap].lines[12], "    Error attempting to open a LOCKED file");
  EXPECT_GT(find_screen(r, "KALUMER", "ESTIMATING MENU", trap), trap) << dump(r);
}

}  // namespace
}  // namespace shop::testing
