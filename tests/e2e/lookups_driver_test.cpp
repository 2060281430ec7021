// The look-up lists and the customer prompt driven whole on the demo shop through lookup-driver:
// keys from a script, the screens from the dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/demo_shop.h"

namespace shop::testing {
namespace {

// Calls are parted by semicolons and their arguments by bars. The keys form one script for all the
// calls: each call takes up where the one before it stopped, so a key too many or too few shifts
// the rest.
RunResult run_driver(const DemoShop& shop, const std::string& calls, const std::string& keys,
                     const std::string& program = "FENDRIMA") {
  ProgramRun run = shop.run("lookup-driver", keys);
  run.env["LOOKUP_RUN"] = calls;
  run.env["LOOKUP_PROGRAM"] = program;
  return run.run();
}

// The results the driver shows at the end, one line a call.
std::vector<std::string> results(const RunResult& r) {
  std::vector<std::string> lines;
  // back() must not be called on an empty list, so a run that showed no screen gives no results
  // and fails the comparison instead.
  if (r.screens.empty()) return lines;
  for (const std::string& line : r.screens.back().lines) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The first `width` characters of each item of a list screen (inside the double frame).
std::vector<std::string> items(const DumpedScreen& s, std::size_t width) {
  const std::string frame = "\u2551";  // the pick list's double vertical line
  std::vector<std::string> out;
  // These rows leave out the title above the items and the help line below them.
  for (int row = 4; row < 21; ++row) {
    const std::string& line = s.lines[static_cast<std::size_t>(row)];
    const std::size_t at = line.find(frame);
    if (at == std::string::npos) continue;
    // Only the left frame is looked for. It is 3 bytes long in UTF-8, and the width too is counted
    // in bytes, which equals columns as long as the items are ASCII.
    std::string item = line.substr(at + frame.size(), width);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased and the row is dropped below.
    item.erase(item.find_last_not_of(' ') + 1);
    if (!item.empty()) out.push_back(item);
  }
  return out;
}

class LookupDriver : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so the tests need not check made()
  // themselves.
  void SetUp() override { ASSERT_TRUE(shop_.made()); }
  DemoShop shop_;
};

TEST_F(LookupDriver, CustomerListInEachOfItsThreeOrders) {
  struct Case {
    const char* keys;
    const char* title;
    std::vector<std::string> codes;
    const char* result;
  };
  // The first key chooses the order, the rest move and pick. picked_record is the record in the
  // file, not the row: DOWN in name order reaches BLUEJAY in row 2, which is record 6. In zip
  // order END reaches ACORN, record 3.
  const std::vector<Case> cases = {
      {"N{DOWN}{ENTER}", "View by Customer Name",
       {"ACORN", "BLUEJAY", "CORNER", "MAPLE", "RIVERSIDE", "WALK-IN"},
       "customer: picked_record=6 pick_status=1"},
      {"C{END}{ENTER}", "View by Customer Code",
       {"ACORN", "BLUEJAY", "CORNER", "MAPLE", "RIVERSIDE", "WALK-IN"},
       "customer: picked_record=5 pick_status=1"},
      // Equal zip codes in the order the key sorter left them; the walk-in customer's blank zip
      // code is not shown.
      {"Z{END}{ENTER}", "View by Customer Zip Code",
       {"RIVERSIDE", "BLUEJAY", "CORNER", "MAPLE", "ACORN"},
       "customer: picked_record=3 pick_status=1"},
  };
  for (const Case& c : cases) {
    const RunResult r = run_driver(shop_, "customer", c.keys);
    ASSERT_EQ(r.exit_status, 0) << dump(r);
    // The question for the order, the list and the results make three screens at the least; the
    // list is the second.
    ASSERT_GE(r.screens.size(), 3u) << dump(r);
    const DumpedScreen& list = r.screens[1];
    EXPECT_NE(list.lines[1].find(c.title), std::string::npos) << dump(r);
    // The help line at column 3 of the window's row 19: screen column 6 (after the frame's
    // 3-byte line character and four blanks).
    EXPECT_EQ(list.lines[21].find("ENTER=Select, F1=Next Screen, F2=Prior Screen, F3=Search, <ESC>=Exit"),
              7u);
    std::vector<std::string> codes;
    // The code field is 9 wide. RIVERSIDE fills it and has no blank to cut at; find then gives
    // npos and substr keeps the whole item.
    for (const std::string& item : items(list, 9)) codes.push_back(item.substr(0, item.find(' ')));
    EXPECT_EQ(codes, c.codes) << c.keys;
    EXPECT_EQ(results(r), std::vector<std::string>{c.result}) << c.keys;
  }
}

TEST_F(LookupDriver, CustomerListSearchesByTheStartOfTheName) {
  // The first ENTER ends the search text and leaves the bar on the match, the second picks it: MAP
  // finds MAPLE, record 2.
  const RunResult r = run_driver(shop_, "customer", "N{F3}MAP{ENTER}{ENTER}");
  ASSERT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_EQ(results(r), std::vector<std::string>{"customer: picked_record=2 pick_status=1"});
  // The search line while typing, inside the window.
  bool prompt_seen = false;
  // All screens are looked through, so the check does not depend on how many the typed letters add
  // to the dump.
  for (const DumpedScreen& s : r.screens) {
    if (s.lines[22].find("Enter Part of All of Customer Name for Search:") != std::string::npos) {
      prompt_seen = true;
    }
  }
  EXPECT_TRUE(prompt_seen) << dump(r);
}

// An empty second argument lists the jobs of all customers, a record number those of one. The text
// after it goes into the title.
TEST_F(LookupDriver, JobListWithAndWithoutItsCustomerFilter) {
  // Customer record 3 is ACORN, whose only job is 26104.
  const RunResult r = run_driver(shop_, "job||ALL JOBS;job|3|ACORN", "{DOWN}{ENTER}{ENTER}");
  ASSERT_EQ(r.exit_status, 0) << dump(r);
  ASSERT_GE(r.screens.size(), 3u);
  EXPECT_NE(r.screens[0].lines[1].find("View by Job Number ALL JOBS"), std::string::npos);
  EXPECT_EQ(items(r.screens[0], 60),
            (std::vector<std::string>{"26087     SEASON PROGRAM 24 PAGES SADDLE STITCHED",
                                      "26098     BAKERY MENUS 11 X 17, FOLDED, 2500",
                                      "26104     2-PART NCR CLAIM FORMS, 5000 SETS",
                                      "26111     APPOINTMENT CARDS 2 X 3.5, 10000",
                                      "26115     WALK-IN COPIES, NO ACCOUNT"}));
  // Screen 0 is the first list, DOWN redraws it as screen 1, and ENTER picks 26098 (record 9) and
  // opens the second list as screen 2.
  EXPECT_EQ(items(r.screens[2], 8), std::vector<std::string>{"26104"});  // after DOWN, ENTER
  EXPECT_EQ(results(r), (std::vector<std::string>{"job: picked_record=9 pick_status=1",
                                                  "job: picked_record=2 pick_status=1"}));
}

TEST_F(LookupDriver, VendorListAnswersInvoiceOrListsTheVendors) {
  const RunResult r = run_driver(shop_, "vendor|-1;vendor|0", "IN{ENTER}");
  ASSERT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_EQ(results(r), (std::vector<std::string>{"vendor: picked_record=0 pick_status=-1",
                                                  "vendor: picked_record=3 pick_status=1"}));
}

// D chooses the order by due date for the invoices. The equal record numbers come from different
// rows, the first invoice and the second voucher, in two separate lists.
TEST_F(LookupDriver, PayablesListsOpenOnTheDemoShop) {
  const RunResult r = run_driver(shop_, "invoice||DUE;voucher||STANDING", "D{ENTER}{DOWN}{ENTER}");
  ASSERT_EQ(r.exit_status, 0) << dump(r);
  // The earliest due date first; the second voucher in voucher order.
  EXPECT_EQ(results(r), (std::vector<std::string>{"invoice: picked_record=3 pick_status=1",
                                                  "voucher: picked_record=3 pick_status=1"}));
}

// The first two lists are answered by ENTER alone, the third by DOWN and ENTER. Each ENTER opens
// the next list directly, so the three titles stand on screens 0 to 2. The salesman's name comes
// back padded to 30 characters.
TEST_F(LookupDriver, SmallListsOpenOnTheDemoShop) {
  const RunResult r = run_driver(shop_, "salesman|2;tax|2|2;code|TERMS.REC|32|PAYMENT TERMS|0",
                                 "{ENTER}{ENTER}{DOWN}{ENTER}");
  ASSERT_EQ(r.exit_status, 0) << dump(r);
  ASSERT_GE(r.screens.size(), 4u);
  EXPECT_NE(r.screens[0].lines[1].find("View Salesmen"), std::string::npos);
  EXPECT_NE(r.screens[1].lines[1].find("View OTHER TAX DISTRICTS"), std::string::npos);
  EXPECT_NE(r.screens[2].lines[1].find("View PAYMENT TERMS"), std::string::npos);
  EXPECT_EQ(results(r),
            (std::vector<std::string>{"salesman: number=2 pick_status=1 name=[LINDA OKAFOR" + std::string(18, ' ') + "]",
                                      "tax: code=2 pick_status=1", "code: code=3 pick_status=1"}));
}

// Both calls open the same table, once to move to a row and once to search. N orders by number
// here, so the text after F3 is a number. The 24 in the call is the width of the description,
// which comes back with its trailing blanks.
TEST_F(LookupDriver, SortedListOverTheVendorFile) {
  // The vendor codes are digits: the vendor file serves as a table numbered by text.
  const RunResult r = run_driver(
      shop_, "sorted|vendor.inv|190|0|4|4|24|Vendors;sorted|vendor.inv|190|0|4|4|24|Vendors",
      "N{DOWN}{ENTER}N{F3}1100{ENTER}{ENTER}");
  ASSERT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_EQ(results(r),
            (std::vector<std::string>{"sorted: number=1020 description=[DAYTON FREIGHT LINES    ]",
                                      "sorted: number=1100 description=[CENTRAL PLATE & FILM    ]"}));
}

// Two calls take three entries: NOSUCH is not accepted, so the second call asks again and gets
// ACORN. WALK-IN is answered with record 0, while ACORN gives the same record 3 as the customer
// list.
TEST_F(LookupDriver, CustomerPromptTakesWalkInAndSearchesTheFile) {
  const RunResult r = run_driver(shop_, "ask;ask", "WALK-IN{ENTER}NOSUCH{ENTER}ACORN{ENTER}",
                                 "BRISALON");
  ASSERT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_EQ(r.screens[0].lines[0], std::string(29, ' ') + "PRINT PACKING SLIP");
  // The comparison stops after the 42 characters of the prompt, before the entry field.
  EXPECT_EQ(r.screens[0].lines[9].substr(0, 42), "CUSTOMER CODE, <F2>=Lookup, <ESC>=Exit--->");
  EXPECT_EQ(results(r),
            (std::vector<std::string>{
                "ask: chosen=1 code=[WALK-IN  ] name=[ WALK-IN CUSTOMERS ] record=0",
                "ask: chosen=1 code=[ACORN    ] name=[ACORN INSURANCE AGENCY   ] record=3"}));
}

// The first ESC leaves the prompt and the second the COST menu it leads to. The last screen is
// therefore COST's, not the driver's list of results.
TEST_F(LookupDriver, EscAtTheShippingPromptHandsOverToCost) {
  const RunResult r = run_driver(shop_, "ask", "{ESC}{ESC}", "QUENTARO");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  ASSERT_FALSE(r.screens.empty());
  EXPECT_EQ(r.screens.back().program, "COST") << dump(r);
}

TEST_F(LookupDriver, AMissingFileIsErrorFiftyThree) {
  const RunResult r = run_driver(shop_, "sorted|NOSUCH.TBL|40|0|4|4|20|Nothing", "x{ESC}");
  // The message may stand on any screen and any row, so the whole text of each is searched.
  bool reported = false;
  for (const DumpedScreen& s : r.screens) {
    if (s.text().find("ERROR 53") != std::string::npos) reported = true;
  }
  EXPECT_TRUE(reported) << dump(r);
}

}  // namespace
}  // namespace shop::testing
