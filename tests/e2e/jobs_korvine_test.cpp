// The job costing program KORVINE on the demo shop, driven whole from the "COST" menu, which
// fills its block from the shop's rates: a part posted, priced, billed with its completion report
// printed and written back, the paper taken out of the inventory, and the part not offered again;
// the parts it may cost; an abandoned printout that writes nothing; KORVINE started from the shell,
// which reads the rates as the menu does; the menu without its rates.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/records/costing_records.h"
#include "common/records/hours_record.h"
#include "common/records/job_file_record.h"
#include "common/records/job_part_key.h"
#include "common/records/record_file.h"
#include "tests/support/demo_shop.h"

namespace shop::testing {
namespace {

// The holiday catalog: part index 1 of job 26125, whose first part (the stickers) is billed.
const std::string kCostTheCatalog = "3Y26125.1{ENTER}P";
constexpr JobPartKey kCatalog = JobPartKey::of(26125, 1);

// The header record of the catalog's group in the demo job file.
std::int64_t catalog_header(RecordFile& job_file) {
  for (const JobPartEntry& e : job_part_index(job_file, [](char) { return true; })) {
    if (e.key == kCatalog) return e.header_record;
  }
  return 0;
}

float single_at(const std::string& bytes, std::size_t at) {
  float value = 0;
  std::memcpy(&value, &bytes[at], sizeof value);
  return value;
}

double double_at(const std::string& bytes, std::size_t at) {
  double value = 0;
  std::memcpy(&value, &bytes[at], sizeof value);
  return value;
}

TEST(JobCosting, APartIsPostedPricedBilledPrintedAndWrittenBack) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  const std::string job_file_before = read_whole_file(shop.dir() / "JBFILE.EST");
  RunResult r = shop.run("COST", kCostTheCatalog + "2{ESC}{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);

  const int question = find_screen(r, "KORVINE", "PRINT-OUT RESULTS OF INPUT? (Y/N)--->");
  ASSERT_GE(question, 0) << dump(r);
  const int post = find_screen(r, "KORVINE", "<P>OST ACTUAL MATERIALS", question);
  ASSERT_GT(post, question) << dump(r);
  EXPECT_EQ(r.screens[post].lines[3], "JOB NUMBER:  26125.1                   *");
  EXPECT_EQ(r.screens[post].lines[4],
            "CUSTOMER: MAPLE LEAF BAKERY            * JOB DESCRIPTION: HOLIDAY CATALOG     *");
  EXPECT_EQ(r.screens[post].lines[5], std::string(79, '-'));

  // The catalog's paper is item 2540 of the inventory, priced at its own factor less a break.
  const int billing = find_screen(r, "KORVINE", "ENTER CHOICE", post);
  ASSERT_GT(billing, post) << dump(r);
  EXPECT_EQ(r.screens[billing].lines[3], r.screens[post].lines[3]);
  EXPECT_EQ(r.screens[billing].lines[9],
            " QTY=   2000 ESTIMATED PRICE =    $2865.00  ADJUSTED PRICE =    $4167.43");
  EXPECT_GT(find_screen(r, "KORVINE", "ENTER JOB NUMBER FOR COSTING", billing), billing) << dump(r);
  EXPECT_GT(find_screen(r, "COST", "JOB COSTING MENU", billing), billing) << dump(r);

  // Cost centre 47 has no line; the completion report's first page; the page-end text at the exit.
  const std::string rule(79, '=');
  EXPECT_EQ(r.printer,
            "COST CENTER:  47  UNABLE TO POST HOURS. JOB= 26125 \r\nPART:  1 \r\n" + std::string(29, ' ') +
                "JOB COMPLETION REPORT\r\n" + std::string(29, ' ') + "RUN DATE: 12-31-2026\r\n" + rule +
                "\r\nDESCRIPTION" + std::string(23, ' ') + "ESTIMATED" + std::string(21, ' ') + "ACTUAL\r\n" +
                std::string(24, ' ') + "HOURS/MATLS" + std::string(9, ' ') + "HOURS/MATLS" + std::string(9, ' ') +
                "FINAL PRICE\r\n" + rule +
                "\r\nJOB:  261251  CUST.CODE: MAPLE    \r\n"
                "CUSTOMER: MAPLE LEAF BAKERY   \r\n"
                "DESCR: HOLIDAY CATALOG 16 PAGES \r\n" +
                std::string(24, ' ') + "  20.75/    $621.50   16.25/    $679.03    $4167.43\r\n" + std::string(79, '-') +
                "\r\n\x0c");

  // The write-back: status, completion date and billed price in the header, the posted material
  // amounts in +11 (camera 1's film, the stripping, the plates, the paper, the inks, collating in
  // the fourth bindery slot) and the miscellaneous classes' actual amounts in +10.
  RecordFile job_file;
  job_file.open((shop.dir() / "JBFILE.EST").string(), kJobFileRecordLength, OpenKind::SharedRead);
  const std::int64_t header = catalog_header(job_file);
  ASSERT_GT(header, 0);
  const std::string after = read_whole_file(shop.dir() / "JBFILE.EST");
  const auto at = [&](int offset, std::size_t byte) {
    return static_cast<std::size_t>(header + offset - 1) * kJobFileRecordLength + byte;
  };
  EXPECT_EQ(after[at(0, 0)], 'C');
  EXPECT_EQ(after.substr(at(0, 56), 8), "12-31-26");
  EXPECT_DOUBLE_EQ(double_at(after, at(0, 173)), 4167.43);
  const std::pair<int, float> actual_materials[] = {{4, 16.60f}, {10, 29.35f}, {11, 86.00f},
                                                    {12, 193.83f}, {13, 62.50f}, {17, 12.00f}};
  for (const auto& [line, amount] : actual_materials) {
    EXPECT_FLOAT_EQ(single_at(after, at(group_record::kCostingFirst, 8 * (line - 1) + 4)), amount) << line;
  }
  EXPECT_FLOAT_EQ(single_at(after, at(group_record::kHours, 200)), 185);
  EXPECT_FLOAT_EQ(single_at(after, at(group_record::kHours, 204)), 45);
  EXPECT_FLOAT_EQ(single_at(after, at(group_record::kHours, 208)), 35);
  EXPECT_FLOAT_EQ(single_at(after, at(group_record::kCostingSecond, 212)), 2000);  // the billing quantity
  // The other groups are as they were.
  EXPECT_EQ(after.substr(0, at(0, 0)), job_file_before.substr(0, at(0, 0)));
  EXPECT_EQ(after.substr(at(kJobGroupSize, 0)), job_file_before.substr(at(kJobGroupSize, 0)));
  EXPECT_TRUE(std::filesystem::exists(shop.dir() / "DEPTTOT.EST"));

  // 2,250 sheets of item 2540 used (2,100 billed, 150 of make-ready) at 500 a unit: 4.5 units
  // out of the 42 on hand, into December's usage.
  const std::string items = read_whole_file(shop.dir() / "ITEM.INV");
  EXPECT_NEAR(double_at(items, 1 * 450 + 178 + 16), 37.5, 1e-6);
  const std::string usage = read_whole_file(shop.dir() / "CURRENT.INV");
  EXPECT_NEAR(double_at(usage, 1 * 672 + 11 * 56), 4.5, 1e-6);

  // A second run: the billed catalog is not offered any more.
  RunResult again = shop.run("COST", "3N26125.1{ENTER}{ESC}{ESC}").run();
  EXPECT_EQ(again.exit_status, 0) << dump(again);
  EXPECT_GE(find_screen(again, "KORVINE", "ENTER JOB NUMBER FOR COSTING"), 0) << dump(again);
  EXPECT_EQ(find_screen(again, "KORVINE", "<P>OST ACTUAL MATERIALS"), -1) << dump(again);
  EXPECT_EQ(read_whole_file(shop.dir() / "JBFILE.EST"), after);
}

TEST(JobCosting, OnlyThePartsItMayCostAreFound) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  // The billed stickers (26125), a billed job, text that is no number, then the church's program
  // text (26087.1) and the catalog, each left at the billing menu; the results are not printed.
  RunResult r =
      shop.run("COST", "3N26125{ENTER}26050{ENTER}ABC{ENTER}26087.1{ENTER}P526125.1{ENTER}P5{ESC}{ESC}").run();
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

TEST(JobCosting, AnAbandonedPrintoutOfUnpostedHoursGoesOnToTheBillingAndWritesNothing) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  const std::string job_file = read_whole_file(shop.dir() / "JBFILE.EST");
  const std::string entries = read_whole_file(shop.dir() / "MHJOB.EST");
  ProgramRun run = shop.run("COST", kCostTheCatalog + "A5{ESC}{ESC}");
  run.env["SHOP_PRINTER_FAULTS"] = "25:1";
  RunResult r = run.run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int prompt = find_screen(r, "KORVINE", "PRINTER ERROR - CHECK PRINTER OUT");
  ASSERT_GE(prompt, 0) << dump(r);
  EXPECT_NE(r.screens[prompt].text().find("PRESS ANY KEY WHEN READY TO CONTINUE, <A>bort-->"), std::string::npos);
  EXPECT_GT(find_screen(r, "KORVINE", "ENTER CHOICE", prompt), prompt) << dump(r);
  EXPECT_EQ(r.printer, "\x0c");
  EXPECT_EQ(read_whole_file(shop.dir() / "JBFILE.EST"), job_file);
  EXPECT_EQ(read_whole_file(shop.dir() / "MHJOB.EST"), entries);
  EXPECT_FALSE(std::filesystem::exists(shop.dir() / "DEPTTOT.EST"));
}

TEST(JobCosting, StartedFromTheShellItBillsWithTheShopsRatesAsFromTheMenu) {
  // The same part billed on two demo shops, one through the menu, one with KORVINE started alone.
  const std::string files[] = {"JBFILE.EST", "MHJOB.EST", "DEPTTOT.EST", "ITEM.INV", "CURRENT.INV"};
  DemoShop from_menu;
  DemoShop from_shell;
  ASSERT_TRUE(from_menu.made() && from_shell.made());
  const RunResult menu = from_menu.run("COST", kCostTheCatalog + "2{ESC}{ESC}").run();
  const RunResult shell = from_shell.run("KORVINE", kCostTheCatalog.substr(1) + "2{ESC}{ESC}").run();
  EXPECT_EQ(shell.exit_status, 0) << dump(shell);
  EXPECT_EQ(shell.printer, menu.printer);
  const int billing = find_screen(shell, "KORVINE", "ADJUSTED PRICE");
  ASSERT_GE(billing, 0) << dump(shell);
  EXPECT_EQ(shell.screens[billing].lines[9],
            " QTY=   2000 ESTIMATED PRICE =    $2865.00  ADJUSTED PRICE =    $4167.43");
  for (const std::string& name : files) {
    EXPECT_EQ(read_whole_file(from_shell.dir() / name), read_whole_file(from_menu.dir() / name)) << name;
  }

  // Without the rates, or with a line it cannot read, it does not start: the menu's message.
  const std::pair<const char*, const char*> refusals[] = {
      {nullptr, "NO COSTING RATES: COSTRATE.TXT NOT FOUND"},
      {"rate 12 sixty 1 1\n", "COSTRATE.TXT LINE 1: NOT A NUMBER: sixty"},
  };
  for (const auto& [text, message] : refusals) {
    DemoShop shop;
    ASSERT_TRUE(shop.made());
    std::filesystem::remove(shop.dir() / "COSTRATE.TXT");
    if (text) std::ofstream(shop.dir() / "COSTRATE.TXT") << text;
    const std::string job_file = read_whole_file(shop.dir() / "JBFILE.EST");
    const RunResult r = shop.run("KORVINE", "").run();
    EXPECT_EQ(r.exit_status, 2) << message;
    const std::string said = read_whole_file(shop.scratch() / "stderr.txt");
    EXPECT_NE(said.find(message), std::string::npos) << said;
    EXPECT_TRUE(r.screens.empty()) << message;
    EXPECT_EQ(read_whole_file(shop.dir() / "JBFILE.EST"), job_file) << message;
  }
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
