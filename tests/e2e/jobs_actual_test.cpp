// The actual-hours program ACTUAL on the demo shop, driven whole from the "COST" menu: a job of
// several parts, hours on each of the three screens, the report on the printer and the hours
// in the job file; and the printer prompt, retried and abandoned.
#include <gtest/gtest.h>

#include <string>

#include "common/records/record_file.h"
#include "tests/support/demo_shop.h"

namespace shop::testing {
namespace {

// The two-byte value of a job part's hours record: slot (1-25), value 0-3 (estimated S.T.,
// estimated O.T., to-date S.T., to-date O.T.), in hundredths.
int stored_hours(const DemoShop& shop, std::int64_t header, int slot, int value) {
  RecordFile file;
  file.open((shop.dir() / "JBFILE.EST").string(), 220, OpenKind::SharedRead);
  file.read(header + 10);
  return file.get_int16(Field{static_cast<std::size_t>(8 * (slot - 1) + 2 * value), 2});
}

std::string spaces(int n) { return std::string(n, ' '); }

// Job 26087, part 2 (the text, header record 28): its parts are listed in the order the index
// sort leaves them (insert, text, cover), so the text is choice 2.
const std::string kTextPartHours =
    "1"                                   // COST: actual hours entry
    "26087{ENTER}2"                       // the job, its text part
    "3"                                   // enter actual hours
    "1{ENTER}1.5{ENTER}{ENTER}{ENTER}"    // typesetting 1.5 S.T.
    "12{ENTER}{ENTER}.5{ENTER}{ENTER}"    // step and repeat .5 O.T.
    "{ENTER}"                             // on to the presses
    "22{ENTER}{ENTER}F"                   // second press 2 S.T., final
    "{ENTER}"                             // on to the bindery
    "2{ENTER}1.25{ENTER}{ENTER}{ENTER}";  // saddle stitch 1.25 S.T.

std::string expected_text_part_report() {
  const std::string crlf = "\r\n";
  const std::string rule(79, '=');
  return spaces(29) + "HOURS ENTRY REPORT" + crlf + spaces(27) + "HILLTOP PRINTING COMPANY" + crlf + spaces(29) +
         "RUN DATE: 12-31-2026" + crlf + rule + crlf + spaces(26) + "HRS.ENTERED" + spaces(7) + "ESTIMATE" +
         spaces(9) + "TO-DATE" + spaces(5) + "FINAL" + crlf + spaces(26) + "S.T.   O.T." + spaces(7) +
         "S.T.   O.T." + spaces(5) + "S.T.   O.T." + crlf + rule + crlf +
         " 26087   -  PROGRAM TEXT 24 PAGES      -  CORNERSTONE CHURCH   - CORNER   " + crlf +
         "TYPESETTING               1.50   0.00      6.00   1.00      6.00   1.00" + crlf +
         "SMALL OFFSET 11X17        2.00   0.00      1.50   0.00      2.00   0.00  FINAL" + crlf +
         "SADDLE STITCH             1.25   0.00      3.00   0.00      1.25   0.00" + crlf +
         "STEP & REPEAT             0.00   0.50      0.00   0.00      0.00   0.50" + crlf +
         std::string(79, '-') + crlf;
}

TEST(ActualHours, HoursOnEachScreenArePrintedAndSavedAndTheMenuComesBack) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  RunResult r = shop.run("COST", kTextPartHours + "{ESC}{ESC}{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);

  const int list = find_screen(r, "ACTUAL", "THE FOLLOWING STOCK TYPES ARE AVAILABLE FOR JOB 26087");
  ASSERT_GE(list, 0) << dump(r);
  EXPECT_EQ(r.screens[list].lines[9], "          1. RESPONSE CARD INSERT");
  EXPECT_EQ(r.screens[list].lines[10], "          2. PROGRAM TEXT 24 PAGES");
  EXPECT_EQ(r.screens[list].lines[11], "          3. PROGRAM COVER 4/4 GLOSS");
  const int presses = find_screen(r, "ACTUAL", "2-COLOR 19X25", list);
  ASSERT_GT(presses, list) << dump(r);
  EXPECT_EQ(r.screens[presses].lines[6], " 2 SMALL OFFSET 11   1.50   0.00   0.00   0.00   0.00   0.00");
  EXPECT_GT(find_screen(r, "COST", "JOB COSTING MENU", presses), presses) << dump(r);

  // The page ends with the form feed when ACTUAL hands back.
  EXPECT_EQ(r.printer, expected_text_part_report() + "\x0c");

  EXPECT_EQ(stored_hours(shop, 28, 1, 2), 600);   // typesetting to date
  EXPECT_EQ(stored_hours(shop, 28, 13, 0), -150); // second press final
  EXPECT_EQ(stored_hours(shop, 28, 13, 2), 200);
  EXPECT_EQ(stored_hours(shop, 28, 15, 2), 125);  // saddle stitch
}

// Leaving ACTUAL ends the printed page and sets work_counter to 0: the report of a second visit
// starts with its own heading, and a visit without a report ejects no empty page.
TEST(ActualHours, EachVisitsReportStartsItsOwnPage) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  const std::string visit = kTextPartHours + "{ESC}{ESC}";
  RunResult r = shop.run("COST", visit + visit + "1{ESC}{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const std::string heading = spaces(29) + "HOURS ENTRY REPORT\r\n";
  const std::string first = expected_text_part_report() + "\x0c";
  ASSERT_EQ(r.printer.substr(0, first.size()), first);
  const std::string second = r.printer.substr(first.size());
  EXPECT_EQ(second.substr(0, heading.size()), heading) << second;
  EXPECT_EQ(second.find('\x0c'), second.size() - 1) << "one form feed, at the end of the second page";
}

TEST(ActualHours, EscapeBeforeAnyReportSendsNothingToThePrinter) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  RunResult r = shop.run("COST", "1{ESC}{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_GE(find_screen(r, "ACTUAL", "ENTER JOB NUMBER, <ESC>=EXIT------->"), 0) << dump(r);
  EXPECT_EQ(r.printer, "");
}

TEST(ActualHours, ARetriedPrinterFaultPrintsTheReportOnce) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  ProgramRun run = shop.run("COST", kTextPartHours + "{ESC}x{ESC}{ESC}");
  run.env["SHOP_PRINTER_FAULTS"] = "27:1";
  RunResult r = run.run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int prompt = find_screen(r, "ACTUAL", "PRINTER ERROR. CORRECT THEN <ENTER>=CONTINUE, <A>=ABORT");
  ASSERT_GE(prompt, 0) << dump(r);
  EXPECT_EQ(find_screen(r, "ACTUAL", "PRINTER ERROR", prompt + 1), -1);
  EXPECT_GT(find_screen(r, "ACTUAL", "ENTER JOB NUMBER", prompt), prompt) << dump(r);
  EXPECT_EQ(r.printer, expected_text_part_report() + "\x0c");
}

TEST(ActualHours, AnAbandonedPrintoutKeepsTheHoursAndHandsBackToTheMenu) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  ProgramRun run = shop.run("COST", kTextPartHours + "{ESC}A{ESC}");
  run.env["SHOP_PRINTER_FAULTS"] = "25:1";
  RunResult r = run.run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int prompt = find_screen(r, "ACTUAL", "PRINTER ERROR");
  ASSERT_GE(prompt, 0) << dump(r);
  // "A" hands over at once: no job prompt of ACTUAL comes after the printer prompt.
  EXPECT_GT(find_screen(r, "COST", "JOB COSTING MENU", prompt), prompt) << dump(r);
  EXPECT_EQ(find_screen(r, "ACTUAL", "ENTER JOB NUMBER", prompt), -1) << dump(r);
  EXPECT_EQ(r.printer, "");
  EXPECT_EQ(stored_hours(shop, 28, 1, 2), 600);
  EXPECT_EQ(stored_hours(shop, 28, 13, 0), -150);
  EXPECT_EQ(stored_hours(shop, 28, 15, 2), 125);
}

TEST(ActualHours, ACompletedPartIsFoundAgainWithItsFinalHoursNote) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  // Choice 2 on the cover (list choice 3), then the job again: the cover is listed with its
  // note and cannot be chosen; ESC, ESC, ESC.
  RunResult r = shop.run("COST", "126087{ENTER}32" "26087{ENTER}3{ESC}{ESC}{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int first = find_screen(r, "ACTUAL", "THE FOLLOWING STOCK TYPES");
  const int again = find_screen(r, "ACTUAL", "THE FOLLOWING STOCK TYPES", first + 1);
  ASSERT_GT(again, first) << dump(r);
  EXPECT_EQ(r.screens[again].lines[11], "          3. PROGRAM COVER 4/4 GLOSS   ** FINAL HOURS ENTERED **");
  EXPECT_EQ(find_screen(r, "ACTUAL", "Enter Choice", again), -1) << dump(r);
  EXPECT_EQ(stored_hours(shop, 15, 1, 0), -300);
  EXPECT_EQ(r.printer, "");  // choice 2 prints nothing
}

}  // namespace
}  // namespace shop::testing
