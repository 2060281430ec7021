// The quote and history look-ups on the demo shop, from the estimating menu KALUMER: a search by
// words, the retrieval into the estimate work file, the retrieved menu handing the estimate to
// the estimate start NUVELTAS, and the estimate programs finding it there; the delete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "tests/support/demo_shop.h"

namespace shop::testing {
namespace {

using Records = std::vector<std::string>;

class QuoteLookups : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shop_.made()); }

  // KALUMER with the keys. The programs run in the shop's directory, as at the shop, so the
  // search by words (which looks there until a path prompt has named another) finds the files.
  RunResult run(const std::string& keys, bool with_attributes = false) const {
    ProgramRun run = shop_.run("KALUMER", keys);
    run.work_dir = shop_.dir();
    run.with_attributes = with_attributes;
    return run.run();
  }

  Records records(const std::string& name) const {
    const std::string bytes = read_whole_file(shop_.dir() / name);
    Records all;
    for (std::size_t at = 0; at + kJobFileRecordLength <= bytes.size(); at += kJobFileRecordLength) {
      all.push_back(bytes.substr(at, kJobFileRecordLength));
    }
    return all;
  }

  DemoShop shop_;
};

TEST_F(QuoteLookups, AQuoteFoundByWordsBecomesTheEstimateOfTheEstimatePrograms) {
  const RunResult r = run(
      "4"                 // KALUMER: the quote look-up
      "3saddle{ENTER}"    // the season program's three parts all hold the words
      "NY"                // not the cover: the text of the program
      "2"                 // re-estimate: on to the estimate start
      "N"                 // which keeps the estimate in the work file
      "2"                 // KALUMER: the estimate sections
      "{ESC}{ESC}{ESC}",
      true);
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int question = find_screen(r, "FENDRIMA", "THE ONE YOU WISH TO RETRIEVE?");
  ASSERT_GE(question, 0) << dump(r);
  EXPECT_EQ(r.screens[question].lines[7],
            "IS QUOTE NUMBER  1179   ENTERED ON  11/20/26   FOR:  CORNERSTONE CHURCH");
  const int menu = find_screen(r, "FENDRIMA", "QUOTE 1179  HAS BEEN RETRIEVED", question);
  ASSERT_GT(menu, question) << dump(r);
  EXPECT_EQ(r.screens[menu].lines[7],
            "          CUSTOMER CODE: CORNER        JOB: PROGRAM TEXT 24 PAGES");
  // The customer code reversed (blue on white), the job in the normal colours (white on blue).
  std::string reversed;
  for (int i = 0; i < 26; ++i) reversed += "71";
  EXPECT_EQ(r.screens[menu].attributes[7].substr(2 * 9, 2 * 26), reversed);
  EXPECT_EQ(r.screens[menu].attributes[7].substr(2 * 39, 2), "17");
  const int start = find_screen(r, "NUVELTAS", "REPLACE THE ESTIMATE IN THE WORK FILE? (Y/N)", menu);
  ASSERT_GT(start, menu) << dump(r);
  // The estimate menu program finds the quote's three parts, the cover first.
  const int specifications = find_screen(r, "ORTELAN", "JOB SPECIFICATIONS", start);
  ASSERT_GT(specifications, start) << dump(r);
  const std::string shown = r.screens[specifications].text();
  EXPECT_NE(shown.find("STOCK # 1 -->  PROGRAM COVER 4/4 GLOSS"), std::string::npos) << shown;
  EXPECT_NE(shown.find("STOCK # 2 -->  PROGRAM TEXT 24 PAGES"), std::string::npos) << shown;
  EXPECT_NE(shown.find("STOCK # 3 -->  RESPONSE CARD INSERT"), std::string::npos) << shown;

  // The work file: the three groups in slots 1-3, each with its own miscellaneous lines and
  // ship-to address; slots 4-6 empty but for the quote's job-wide bytes.
  const Records quotes = records("QTFILE.EST");
  const Records work = records("PASSB.EST");
  ASSERT_EQ(work.size(), 78u);
  for (int slot = 0; slot < 3; ++slot) {
    for (int offset : {0, 6, 7, 8}) {
      const std::size_t from = 1 + 10 * static_cast<std::size_t>(slot) + offset;
      const std::size_t to = 13 * static_cast<std::size_t>(slot) + offset;
      if (offset == 0 && slot > 0) {
        // Part 1's customer code, name and bytes 30-31 over the part's own.
        EXPECT_EQ(work[to].substr(32), quotes[from].substr(32)) << "slot " << slot + 1;
        EXPECT_EQ(work[to].substr(1, 31), quotes[1].substr(1, 31)) << "slot " << slot + 1;
      } else {
        EXPECT_EQ(work[to], quotes[from]) << "slot " << slot + 1 << " record +" << offset;
      }
    }
  }
  EXPECT_EQ(work[13 * 3 + 6].substr(48, 140), quotes[1 + 6].substr(48, 140));
}

TEST_F(QuoteLookups, AHistoricalJobFoundByWordsBecomesTheEstimateToo) {
  const RunResult r = run("5" "3posters{ENTER}" "Y" "2" "N" "2" "{ESC}{ESC}{ESC}");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int question = find_screen(r, "TALVERO", "IS JOB NUMBER  25980   ENTERED ON  03/02/26");
  ASSERT_GE(question, 0) << dump(r);
  const int menu = find_screen(r, "TALVERO", "JOB HAS BEEN RETRIEVED", question);
  ASSERT_GT(menu, question) << dump(r);
  EXPECT_EQ(r.screens[menu].lines[6], "                              CUSTOMER CODE: BLUEJAY");
  const int specifications = find_screen(r, "ORTELAN", "JOB SPECIFICATIONS", menu);
  ASSERT_GT(specifications, menu) << dump(r);
  const std::string shown = r.screens[specifications].text();
  EXPECT_NE(shown.find("STOCK # 1 -->  SCHEDULE CARDS FOLDED"), std::string::npos) << shown;
  EXPECT_NE(shown.find("STOCK # 2 -->  SCHEDULE POSTERS 11X17"), std::string::npos) << shown;
  // A job's 13 records go whole into its slot, the hours record included.
  const Records history = records("HSTFILE.EST");
  const Records work = records("PASSB.EST");
  EXPECT_EQ(work[10], history[1 + 10]);
  EXPECT_EQ(work[13 + 7], history[14 + 7]);
}

TEST_F(QuoteLookups, AQuoteFoundByNumberGoesToTheCalculation) {
  // The number search asks for the drive and directory, offering the data path.
  const RunResult r = run("41" "1183{ENTER}" "{ENTER}" "4" "x" "{ESC}");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int prompt = find_screen(r, "FENDRIMA", "<ENTER> = " + shop_.dir().string() + "/");
  ASSERT_GE(prompt, 0) << dump(r);
  const int menu = find_screen(r, "FENDRIMA", "QUOTE 1183  HAS BEEN RETRIEVED", prompt);
  ASSERT_GT(menu, prompt) << dump(r);
  EXPECT_GT(find_screen(r, "TREMOSA", "THIS PROGRAM IS NOT PART OF THIS SYSTEM", menu), menu) << dump(r);
  EXPECT_GE(find_screen(r, "KALUMER", "ESTIMATING MENU", menu), menu) << dump(r);
}

TEST_F(QuoteLookups, TheDeleteLeavesTheGroupsInPlaceBlankedAndTheEstimateInTheWorkFile) {
  const Records before = records("QTFILE.EST");
  // The dental group's quote by customer: its second part, behind another quote.
  const RunResult r = run("42RIVERSIDE{ENTER}{ENTER}NY5{ESC}");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_GE(find_screen(r, "KALUMER", "ESTIMATING MENU", 1), 1) << dump(r);
  const Records after = records("QTFILE.EST");
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t record = 0; record < before.size(); ++record) {
    if (record != 41 && record != 71) {
      EXPECT_EQ(after[record], before[record]) << "record " << record + 1;
      continue;
    }
    std::string blanked = before[record];
    blanked.replace(0, 10, std::string(10, ' '));
    blanked.replace(32, 8, std::string(8, '\0'));
    EXPECT_EQ(after[record], blanked) << "record " << record + 1;
  }
  const Records work = records("PASSB.EST");
  EXPECT_EQ(work[0], before[41]);
  EXPECT_EQ(work[13].substr(32), before[71].substr(32));
}

}  // namespace
}  // namespace shop::testing
