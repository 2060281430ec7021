// The job activity report MIRANOK on the demo shop, driven whole from the "COST" menu through
// the key script, printing to SHOP_PRINTER: the detail of one part, the summary by cost centre
// of all open parts, and the printer prompt, retried and abandoned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/activity_report_files.h"
#include "tests/support/demo_shop.h"

namespace shop::testing {
namespace {

// These five control bytes count as columns on the first printed line, so a text placed by column
// after them starts counting at 1 + 5 = 6.
const std::string kStart = "\x1b@\x1bM\x0f";  // the demo's printer_init, printer_wide_a, printer_wide_b
const std::string kEnd = "\x0c\x12\x1bP";     // its printer_form_feed, printer_normal_a, printer_normal_b

// Each line stands in what was printed, one after the other.
void expect_lines_in_order(const std::string& printed, const std::vector<std::string>& lines) {
  // The search goes on behind the last match, so a line listed twice must be printed twice, and
  // other text between the lines is passed over.
  std::size_t at = 0;
  for (const std::string& line : lines) {
    const std::size_t found = printed.find(line, at);
    // A missing line ends this helper but not the test that called it, whose later checks still
    // run.
    ASSERT_NE(found, std::string::npos) << line << "\nin\n" << printed;
    at = found + line.size();
  }
}

// The demo shop with daily entries of the church's program text (26087.1) and cover (26087.0)
// and of the bakery's menu (26098.0).
class ActivityReportRun : public ::testing::Test {
 protected:
  // shop_ is built before this body runs, so its directory can be asked for here, ahead of the
  // check of made() in each test. The first field of an entry is ten times the job number plus the
  // part: 260871 is 26087.1.
  ActivityReportRun() {
    // The totals expected below are worked from these entries, so changing one means working them
    // out again. Part 26087.1 has 2 + 1 + 1.25 + 3 = 7.25 hours and 262.50 + 56.25 + 18 + 114 =
    // $450.75. The half in 1013.5 goes with the entry that counts as non-chargeable.
    write_test_daily_entries((shop_.dir() / "MHJOB.EST").string(),
                             {
                                 {260871, 104, 1013, 12000, 2, 1, 262.50},  // press 2
                                 {260871, 102, 1004, 0, 1.25, 0, 56.25},    // camera 1
                                 {260871, 102, 1, 12, 0, 0, 18},            // its film, 8.5 x 11
                                 {260871, 106, 1024, 1500, 3, 0, 114},      // saddle stitch
                                 {260871, 104, 163, 3100, 0, 0, 0},         // paper
                                 {260870, 101, 1001, 0, 2, 0, 76},          // typesetting of the cover
                                 {260980, 103, 1013.5f, 0, 0.5f, 0, 20},    // press 2, not chargeable
                             });
  }
  // Prepares the run without starting it, so a test can still put printer faults into env before
  // it calls run() on the result. The keys begin at the COST menu: they must choose the report
  // first and leave COST at the end.
  ProgramRun run(const std::string& keys) const { return shop_.run("COST", keys); }

  // Googletest builds a new fixture for each test, so no test sees what another did to its shop.
  DemoShop shop_;
};

// The leading 2 is the menu choice and D asks for the detail. The first ESC leaves the report's
// prompt, the second the COST menu.
TEST_F(ActivityReportRun, TheDetailOfOnePartFromTheCostMenu) {
  ASSERT_TRUE(shop_.made());
  RunResult r = run("2" "26087.1{ENTER}D" "{ESC}{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int main_screen = find_screen(r, "MIRANOK", "ENTER JOB NUMBER FOR REPORT");
  // find_screen gives -1 when no screen matches, so the test must stop here before the result is
  // used as an index.
  ASSERT_GE(main_screen, 0) << dump(r);
  const DumpedScreen& s = r.screens[main_screen];
  EXPECT_EQ(s.lines[0], std::string(29, ' ') + "JOB ACTIVITY REPORT");
  EXPECT_EQ(s.lines[1], std::string(27, ' ') + "HILLTOP PRINTING COMPANY");
  EXPECT_EQ(s.lines[2], std::string(79, '-'));
  // The shaded cells are the empty entry field, eight wide; 26087.1 fills seven of them.
  EXPECT_EQ(s.lines[9], "ENTER JOB NUMBER FOR REPORT, <A>ll Un-closed, <ESC> = Exit-->\u2593\u2593\u2593\u2593\u2593\u2593\u2593\u2593");
  // Searching from the report's own screen keeps the menu shown before it from passing as the
  // return to COST.
  EXPECT_GT(find_screen(r, "COST", "JOB COSTING MENU", main_screen), main_screen) << dump(r);

  const std::string heading = "JOB REPORT FOR:    26087.1  PROGRAM TEXT 24 PAGES    ";
  // The order is by cost centre, not that of the entries: the press is written first but printed
  // after the camera. Its 2 straight and 1 overtime hours take two lines, with the cost of both on
  // the second. The second argument of columns is the column where the text already on the line
  // ends, plus one.
  const std::vector<std::string> lines = {
      kStart + columns({{50, "JOB ACTIVITY REPORT"}}, 1 + static_cast<int>(kStart.size())),
      heading + columns({{90, "DATE: 12-31-2026"}}, 1 + static_cast<int>(heading.size())),
      columns({{5, "CUSTOMER: CORNERSTONE CHURCH  "}}),
      columns({{1, "VERTICAL CAMERA"}, {16, "HOURS WORKED"}, {35, " 102 "}, {60, "YES"}, {100, "    1.25 ST"},
               {115, "   $56.25"}}),
      columns({{16, "8.5x11 FILM       "}, {35, " 102 "}, {45, "     12.00"}, {60, "YES"}, {115, "   $18.00"}}),
      columns({{1, "2-COLOR 19X25  "}, {16, "HOURS WORKED"}, {35, " 104 "}, {45, "  12000"}, {60, "YES"},
               {100, "    2.00 ST"}}) +
          columns({{100, "    1.00 OT"}, {115, "  $262.50"}}),
      // Paper (cost centre 47) comes before the bindery; with nothing to total it has no subtotal.
      columns({{1, "PAPER"}, {16, "PAPER"}, {35, " 104 "}, {45, "   3100.00"}, {60, "YES"}, {115, "    $0.00"}}),
      columns({{1, "SADDLE STITCH  "}, {16, "HOURS WORKED"}, {35, " 106 "}, {45, "   1500"}, {60, "YES"},
               {100, "    3.00 ST"}, {115, "  $114.00"}}),
      columns({{10, "TOTAL CHARGEABLE FOR JOB:"}, {70, "    0.00"}, {85, "    0.00"}, {100, "    7.25"},
               {115, "   $450.75"}}),
  };
  expect_lines_in_order(r.printer, lines);
  // The ordered search would accept something printed before the heading; this pins the heading to
  // the first byte.
  EXPECT_EQ(r.printer.substr(0, lines[0].size()), lines[0]);
  // The last 136 bytes are a rule of 130 signs, its line end and the 4 bytes of kEnd, so nothing
  // may follow the end texts.
  EXPECT_EQ(r.printer.substr(r.printer.size() - kEnd.size() - 132), repeated('=', 130) + "\r\n" + kEnd);
}

TEST_F(ActivityReportRun, AllOpenPartsSummarizedByCostCentre) {
  ASSERT_TRUE(shop_.made());
  RunResult r = run("2" "A{ENTER}C" "{ESC}{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  // The entries hold run time alone, so makeready and washup are zero on each total line.
  auto totals = [](const std::string& label, int column, const std::string& run, const std::string& cost) {
    return columns({{column, label}, {70, "    0.00"}, {85, "    0.00"}, {100, run}, {115, cost}});
  };
  // The heading takes 5 control bytes and 38 characters, hence the 44 for the date. Straight and
  // overtime hours are added (2 + 1 = 3.00 for the press) and materials count into the cost: the
  // camera's 56.25 + 18 = $74.25. The paper entry, with neither hours nor cost, gets no group. All
  // jobs come to 2 + 1.25 + 3 + 3 = 9.25 hours.
  const std::string expected =
      kStart + "JOB REPORT - SUMMARIZED BY COST CENTER" + columns({{90, "DATE: 12-31-2026"}}, 44) +
      repeated('=', 130) + "\r\n" +
      columns({{1, "Cost Center"}, {70, "Makeready"}, {85, "Washup"}, {100, "Run Time"}, {115, "$ Cost"}}) +
      repeated('=', 130) + "\r\n" +  //
      totals("TYPESETTING CHARGEABLE :", 1, "    2.00", "    $76.00") +
      totals(" NON-CHARGEABLE :", 20, "    0.00", "     $0.00") + repeated('=', 130) + "\r\n" +
      totals("VERTICAL CAMERA CHARGEABLE :", 1, "    1.25", "    $74.25") +
      totals(" NON-CHARGEABLE :", 20, "    0.00", "     $0.00") + repeated('=', 130) + "\r\n" +
      totals("2-COLOR 19X25        CHARGEABLE :", 1, "    3.00", "   $262.50") +
      totals(" NON-CHARGEABLE :", 20, "    0.50", "    $20.00") + repeated('=', 130) + "\r\n" +
      totals("SADDLE STITCH        CHARGEABLE :", 1, "    3.00", "   $114.00") +
      totals(" NON-CHARGEABLE :", 20, "    0.00", "     $0.00") + repeated('=', 130) + "\r\n" +
      columns({{10, repeated('=', 120)}}) + totals("TOTAL ALL JOBS CHARGEABLE :", 1, "    9.25", "   $526.75") +
      totals("TOTAL ALL JOBS NON-CHARGEABLE :", 1, "    0.50", "    $20.00") + repeated('=', 130) + "\r\n" + kEnd;
  EXPECT_EQ(r.printer, expected);
}

TEST_F(ActivityReportRun, APrinterFaultRetriedPrintsTheReportOnce) {
  ASSERT_TRUE(shop_.made());
  const std::string keys = "2" "26087.1{ENTER}S";
  // The reference is printed on the same shop, without a fault, so the two printouts can be
  // compared byte for byte.
  const std::string clean = run(keys + "{ESC}{ESC}").run().printer;
  // The x answers the printer prompt: any key that is not A would do to go on, and the ESCs after
  // it are then left for the report and the menu.
  ProgramRun faulty = run(keys + "x{ESC}{ESC}");
  faulty.env["SHOP_PRINTER_FAULTS"] = "27:1";
  RunResult r = faulty.run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int prompt = find_screen(r, "MIRANOK", "PRINTER ERROR. CORRECT THEN <ENTER>=CONTINUE, <A>=ABORT");
  ASSERT_GE(prompt, 0) << dump(r);
  // One fault may raise one prompt. A second one would take an ESC meant for leaving the report.
  EXPECT_EQ(find_screen(r, "MIRANOK", "PRINTER ERROR", prompt + 1), -1) << dump(r);
  EXPECT_GT(find_screen(r, "MIRANOK", "ENTER JOB NUMBER FOR REPORT", prompt), prompt) << dump(r);
  // Two empty printouts would also be equal, so the reference must hold something.
  EXPECT_FALSE(clean.empty());
  EXPECT_EQ(r.printer, clean);
}

TEST_F(ActivityReportRun, AnAbandonedPrintoutHandsBackToCostWithoutThePrintersEndTexts) {
  ASSERT_TRUE(shop_.made());
  // A gives the printout up and the report ends with it, so a single ESC is left, for the COST
  // menu.
  ProgramRun faulty = run("2" "26087.1{ENTER}D" "A{ESC}");
  faulty.env["SHOP_PRINTER_FAULTS"] = "25:1";  // the report's first write
  RunResult r = faulty.run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int prompt = find_screen(r, "MIRANOK", "PRINTER ERROR");
  ASSERT_GE(prompt, 0) << dump(r);
  EXPECT_GT(find_screen(r, "COST", "JOB COSTING MENU", prompt), prompt) << dump(r);
  // Giving up must not lead back to the report's own prompt.
  EXPECT_EQ(find_screen(r, "MIRANOK", "ENTER JOB NUMBER", prompt), -1) << dump(r);
  // The failed write was the first, so the start texts are missing as well as the end texts.
  EXPECT_EQ(r.printer, "");
}

// The demo shop's own daily entries of the holiday catalog (26125.1): its materials show their
// names and what they cost, the extra charges, outside work, delivery and bindery materials
// their amounts.
TEST(ActivityReportOfTheDemo, MaterialsShowTheirCosts) {
  // A plain TEST, because the fixture would put its own entries into MHJOB.EST.
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  RunResult r = shop.run("COST", "2" "26125.1{ENTER}D" "{ESC}{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  // These are selected lines, so their amounts do not add up to the totals, which cover the part's
  // other entries too. Collating shows twice, once as labour with its hours and $26.00, once as
  // material with its quantity and $12.00.
  const std::vector<std::string> lines = {
      columns({{16, "8.5x11 FILM       "}, {35, " 102 "}, {45, "     12.00"}, {60, "YES"}, {115, "   $10.20"}}),
      columns({{1, "HORIZONTAL CAM "}, {16, "11x17 CONTACT PAPE"}, {35, " 102 "}, {45, "      3.00"}, {60, "YES"},
               {115, "    $5.25"}}),
      columns({{16, "PLATES,SIDE 1:PAPE"}, {35, " 103 "}, {45, "      4.00"}, {60, "YES"}, {115, "   $56.00"}}),
      columns({{16, "VARNISH"}, {35, " 104 "}, {45, "      1.00"}, {60, "YES"}, {115, "   $10.50"}}),
      columns({{1, "COLLATE        "}, {16, "HOURS WORKED"}, {35, " 106 "}, {45, "   2000"}, {60, "YES"},
               {100, "    1.00 ST"}, {115, "   $26.00"}}),
      columns({{16, "COLLATE           "}, {35, " 106 "}, {45, "   2000.00"}, {60, "YES"}, {115, "   $12.00"}}),
      columns({{1, "MISC. EXTRA CHA"}, {16, "EXTRA CHARGE"}, {35, " 105 "}, {45, "      1.00"}, {60, "YES"},
               {115, "   $45.00"}}),
      columns({{1, "MISC. EXTRA CHA"}, {16, "OUTSIDE WORK"}, {35, " 105 "}, {45, "      1.00"}, {60, "YES"},
               {115, "  $185.00"}}),
      columns({{1, "MISC. EXTRA CHA"}, {16, "DELIVERY"}, {35, " 105 "}, {45, "      1.00"}, {60, "YES"},
               {115, "   $35.00"}}),
      columns({{10, "TOTAL CHARGEABLE FOR JOB:"}, {70, "    1.00"}, {85, "    0.50"}, {100, "   15.25"},
               {115, "  $1709.45"}}),
      columns({{10, "TOTAL NON-CHARGEABLE FOR JOB:"}, {70, "    0.00"}, {85, "    0.25"}, {100, "    0.50"},
               {115, "    $57.95"}}),
  };
  expect_lines_in_order(r.printer, lines);
}

}  // namespace
}  // namespace shop::testing
