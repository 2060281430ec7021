// The job costing program KORVINE on the demo shop, driven whole from the "COST" menu, which
// fills its block from the shop's rates: the job prompt, the post prompt and the posted costing
// lines of a part, the lines printed for what cannot be posted, and the files left as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/demo_shop.h"

namespace shop::testing {
namespace {

// The holiday catalog: part index 1 of job 26125, whose first part (the stickers) is billed.
const std::string kCostTheCatalog = "3Y26125.1{ENTER}P";

TEST(JobCosting, TheMenuStartsItAndAPartIsPostedLineByLine) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  const std::string job_file = read_whole_file(shop.dir() / "JBFILE.EST");
  const std::string entries = read_whole_file(shop.dir() / "MHJOB.EST");
  RunResult r = shop.run("COST", kCostTheCatalog + "{ENTER}{ESC}{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);

  const int question = find_screen(r, "KORVINE", "PRINT-OUT RESULTS OF INPUT? (Y/N)--->");
  ASSERT_GE(question, 0) << dump(r);
  const int post = find_screen(r, "KORVINE", "<P>OST ACTUAL MATERIALS", question);
  ASSERT_GT(post, question) << dump(r);
  EXPECT_EQ(r.screens[post].lines[3], "JOB NUMBER:  26125.1                   *");
  EXPECT_EQ(r.screens[post].lines[4],
            "CUSTOMER: MAPLE LEAF BAKERY            * JOB DESCRIPTION: HOLIDAY CATALOG     *");
  EXPECT_EQ(r.screens[post].lines[5], std::string(79, '-'));

  const int lines = find_screen(r, "KORVINE", "POSTED COSTING LINES", post);
  ASSERT_GT(lines, post) << dump(r);
  const std::vector<std::string>& row = r.screens[lines].lines;
  // Typesetting's posted hours; camera 1's film at its prices; the masks and plates of presses
  // 3 and 2; the paper billed at the stock's price; the four presses' and two inks' amounts.
  EXPECT_EQ(row[8], "  1        0.00       95.00              16        8.50       22.50");
  EXPECT_EQ(row[11], "  4       16.60        0.00              19        0.00        0.00");
  EXPECT_EQ(row[17], " 10       29.35       60.00              25        0.00        0.00");
  EXPECT_EQ(row[18], " 11       86.00       26.25              26      185.00        0.00");
  EXPECT_EQ(row[19], " 12      193.83      735.00              27       45.00        0.00");
  EXPECT_EQ(row[20], " 13       62.50        0.00              28       35.00        0.00");
  // Collating took the fourth bindery slot (line 17) with its materials and its hours.
  EXPECT_EQ(row[9], "  2        0.00       32.00              17       12.00       26.00");
  EXPECT_EQ(row[21], " 14        0.00       24.00              29                   21.00");
  EXPECT_GT(find_screen(r, "KORVINE", "ENTER JOB NUMBER FOR COSTING", lines), lines) << dump(r);
  EXPECT_GT(find_screen(r, "COST", "JOB COSTING MENU", lines), lines) << dump(r);

  // Cost centre 47 has no line; the page-end text follows at the exit, the results being printed.
  EXPECT_EQ(r.printer, "COST CENTER:  47  UNABLE TO POST HOURS. JOB= 26125 \r\nPART:  1 \r\n\x0c");
  // The posting writes nothing.
  EXPECT_EQ(read_whole_file(shop.dir() / "JBFILE.EST"), job_file);
  EXPECT_EQ(read_whole_file(shop.dir() / "MHJOB.EST"), entries);
}

TEST(JobCosting, OnlyThePartsItMayCostAreFound) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  // The billed stickers (26125), a billed job, text that is no number, then the church's program
  // text (26087.1) and the catalog; the results are not printed.
  RunResult r =
      shop.run("COST", "3N26125{ENTER}26050{ENTER}ABC{ENTER}26087.1{ENTER}P{ENTER}26125.1{ENTER}P{ENTER}{ESC}{ESC}")
          .run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int post = find_screen(r, "KORVINE", "<P>OST ACTUAL MATERIALS");
  ASSERT_GE(post, 0) << dump(r);
  EXPECT_EQ(r.screens[post].lines[3], "JOB NUMBER:  26087.1                   *");
  EXPECT_NE(r.screens[post].lines[4].find("PROGRAM TEXT 24"), std::string::npos);
  // None of the numbers before it found a part: its post prompt is the first.
  EXPECT_EQ(find_screen(r, "KORVINE", "JOB NUMBER:"), post) << dump(r);
  // The program text posts whole; the catalog's unposted hours are printed all the same, and
  // no page-end text follows at the exit.
  EXPECT_EQ(r.printer, "COST CENTER:  47  UNABLE TO POST HOURS. JOB= 26125 \r\nPART:  1 \r\n");
}

TEST(JobCosting, AnAbandonedPrintoutOfUnpostedHoursGoesOnToTheCostingLines) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  ProgramRun run = shop.run("COST", kCostTheCatalog + "A{ENTER}{ESC}{ESC}");
  run.env["SHOP_PRINTER_FAULTS"] = "25:1";
  RunResult r = run.run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int prompt = find_screen(r, "KORVINE", "PRINTER ERROR - CHECK PRINTER OUT");
  ASSERT_GE(prompt, 0) << dump(r);
  EXPECT_NE(r.screens[prompt].text().find("PRESS ANY KEY WHEN READY TO CONTINUE, <A>bort-->"), std::string::npos);
  EXPECT_GT(find_screen(r, "KORVINE", "POSTED COSTING LINES", prompt), prompt) << dump(r);
  EXPECT_EQ(r.printer, "\x0c");
}

TEST(JobCosting, TheMenuDoesNotStartItWithoutTheShopsRates) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  std::filesystem::remove(shop.dir() / "COSTRATE.TXT");
  RunResult r = shop.run("COST", "3{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_GE(find_screen(r, "COST", "NO COSTING RATES: COSTRATE.TXT NOT FOUND"), 0) << dump(r);
  EXPECT_EQ(find_screen(r, "KORVINE", ""), -1) << dump(r);
}

}  // namespace
}  // namespace shop::testing
