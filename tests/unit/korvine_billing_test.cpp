// KORVINE's billing run whole in the test process: a job part posted, priced and billed with each
// of the billing choices, and the job file, the daily entries and the department totals compared
// byte for byte with what the bill must leave; choices that write nothing; a part billed once in
// a run is not billed again; a completion report abandoned at the printer prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/block/costing_rates.h"
#include "common/records/daily_entry_record.h"
#include "common/records/job_group.h"
#include "common/records/record_file.h"
#include "common/runtime/test_runtime.h"
#include "jobs/korvine/korvine_program.h"
#include "tests/support/program_run.h"
#include "tests/unit/korvine_test_rates.h"

namespace shop::korvine {
namespace {

using testing::read_whole_file;

constexpr std::int64_t kHeader = 2;  // the billed part's group: records 2-14
constexpr std::uint8_t kFiller = 0x3C;

// Job 5000, part 0, on press 1: typesetting hours (one entry's cost posted before), a press
// entry not yet posted, outside work, extra charges and 500 sheets of paper at 40.00 a thousand.
JobGroup part_group(char status) {
  JobGroup g;
  JobHeaderRecord& h = g.header;
  h.status = status;
  h.customer_code = "ACME";
  h.customer_name = "ACME TOOL COMPANY";
  h.job_number = 5000;
  h.job_description = "LETTERHEAD 2 COLOR";
  h.final_quantity = 1000;
  h.estimated_price = 250;
  h.first_press = 1;
  h.stock_price = 40;
  h.multiples = 1;
  g.hours.slots[1] = {2, 0, 1.5f, 0.5f};
  g.hours.slots[12] = {1, 0, 1, 0};
  g.material_amounts.lines[0] = {10, 5};  // typesetting keeps its actual amount
  g.material_amounts.lines[3] = {0, 3};   // camera 1 is posted anew: 0
  g.material_amounts.lines[11] = {20, 0};
  g.line_prices.lines[0] = {7, 0};
  g.line_prices.lines[1] = {0, 99};  // an earlier costing's price, priced anew: 0
  g.bindery.lines[0] = {'O', "ENVELOPES", 40, 'N'};
  return g;
}

// Every byte of every record filler, then the group's fields over it.
void write_job_file(const std::string& path, char status) {
  RecordFile file;
  file.open(path, kJobFileRecordLength, OpenKind::Update);
  for (std::int64_t r = 1; r <= 1 + 2 * kJobGroupSize; ++r) {
    std::fill(file.buffer().begin(), file.buffer().end(), kFiller);
    if (r == 1) file.set(estimate_file_header::kRecordCount, 1 + 2 * kJobGroupSize);
    file.write(r);
  }
  kJobGroupRecords.save(file, kHeader, part_group(status));
  JobGroup other = part_group('H');
  other.header.job_number = 6000;
  kJobGroupRecords.save(file, kHeader + kJobGroupSize, other);
}

DailyEntryRecord entry(char flag, float key, float code, float quantity, float amount, float cost) {
  DailyEntryRecord e;
  e.entry_flag = flag;
  e.job_part_key = key;
  e.operation_code = code;
  e.quantity = quantity;
  e.straight_hours = amount;
  e.cost = cost;
  return e;
}

void write_daily_entries(const std::string& path) {
  const std::vector<DailyEntryRecord> entries = {
      entry('P', 50000, 1001, 0, 1, 60),    // typesetting, posted by an earlier bill: costed
      entry('*', 50000, 1012, 900, 1, 30),  // press 1, not yet posted: no cost yet
      entry('*', 50000, 161, 0, 50, 0),     // outside work
      entry('*', 50000, 163, 500, 0, 0),    // paper
      entry('*', 60000, 1001, 0, 1, 999),   // another job's
      entry('X', 50000, 160, 0, 10, 0),     // extra charges with a flag of the daily-entry program's
  };
  RecordFile file;
  file.open(path, kDailyEntryRecordLength, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), 0);
  file.set(daily_entry_header::kEntryCount, static_cast<double>(entries.size()));
  file.write(1);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::fill(file.buffer().begin(), file.buffer().end(), kFiller);
    kDailyEntryTable.save(entries[i], file.buffer());
    file.write(static_cast<std::int64_t>(i) + 2);
  }
}

using testing::set_rate;

// Typesetting (145.00 at 1.5), press 1 (60.00 at 1.25) with the paper (20.00 at 1.5), outside
// work (50.00 at 1.25) and extra charges (10.00): an adjusted price of 395.00.
CostingRates test_rates() {
  CostingRates r;
  set_rate(r, 1, 40, 1, 1.5f);
  set_rate(r, 12, 60, 1, 1.25f);
  set_rate(r, rate_index::kPaper, 0, 1, 1.5f);
  set_rate(r, rate_index::kOutsideWork, 0, 1, 1.25f);
  set_rate(r, rate_index::kExtraCharges, 0, 1, 1);
  r.price_column = 1;
  return r;
}

class KorvineBilling : public ::testing::Test {
 protected:
  void prepare(char status) {
    write_job_file(job_file(), status);
    write_daily_entries(entries_file());
  }

  ProgramOutcome run(const std::string& keys) {
    CommonBlock block;
    block.set_text(slot::kTablePath, rt_.dir());
    block.set_text(slot::kDataPath, rt_.dir());
    block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
    block.set_text(slot::kPrinterFormFeed, "<FF>");
    write_costing_rates(block, test_rates());
    rt_.hand_over_block(block);
    rt_.set_keys(keys);
    return rt_.run([] { run_program(kProgram); });
  }

  std::string job_file() const { return rt_.file("JBFILE.EST"); }
  std::string entries_file() const { return rt_.file("MHJOB.EST"); }
  std::string totals_file() const { return rt_.file("DEPTTOT.EST"); }

  TestRuntime rt_;
};

// Bytes of a record file held as a string, changed where the bill writes.
class ExpectedFile {
 public:
  ExpectedFile(std::string bytes, std::size_t record_length) : bytes_(std::move(bytes)), length_(record_length) {}
  void single(std::int64_t record, std::size_t at, float value) { put(record, at, &value, 4); }
  void real(std::int64_t record, std::size_t at, double value) { put(record, at, &value, 8); }
  void text(std::int64_t record, std::size_t at, const std::string& value) {
    put(record, at, value.data(), value.size());
  }
  const std::string& bytes() const { return bytes_; }

 private:
  void put(std::int64_t record, std::size_t at, const void* value, std::size_t size) {
    std::memcpy(&bytes_[static_cast<std::size_t>(record - 1) * length_ + at], value, size);
  }
  std::string bytes_;
  std::size_t length_;
};

struct BillCase {
  const char* what;
  char status;
  std::string choice_keys;
  char status_after;
  double billed_price;
  float billing_quantity;
  bool totalled;
};

TEST_F(KorvineBilling, EachChoiceWritesBackExactlyWhatItBills) {
  const BillCase cases[] = {
      {"2: the adjusted price", 'H', "2", 'C', 395.00, 1000, true},
      {"1: the estimated price", 'B', "1", 'C', 250.00, 1000, true},
      {"3: a different amount, then 2", '*', "3199.95{ENTER}2", 'C', 199.95, 1000, true},
      {"3: text that is no amount is refused", '*', "3ABC{ENTER}2", 'C', 395.00, 1000, true},
      {"4: a different quantity rescales the estimate", 'H', "4500{ENTER}1", 'C', 125.00, 500, true},
      {"4: the adjusted price is not rescaled", 'H', "4500{ENTER}2", 'C', 395.00, 500, true},
      {"4: a quantity of 0 is refused", 'H', "40{ENTER}4-5{ENTER}1", 'C', 250.00, 1000, true},
      {"6: paid in advance", 'H', "6", 'I', 395.00, 1000, false},
      {"an S part's bill blanks its status", 'S', "2", ' ', 395.00, 1000, false},
      {"an S part paid in advance", 'S', "6", 'I', 395.00, 1000, false},
  };
  for (const BillCase& c : cases) {
    SCOPED_TRACE(c.what);
    prepare(c.status);
    std::filesystem::remove(totals_file());
    ExpectedFile job(read_whole_file(job_file()), kJobFileRecordLength);
    ExpectedFile entries(read_whole_file(entries_file()), kDailyEntryRecordLength);

    const ProgramOutcome outcome = run("N5000{ENTER}P" + c.choice_keys + "{ESC}");
    EXPECT_TRUE(outcome.handed_over_to("COST"));

    job.text(kHeader, 0, std::string(1, c.status_after));
    job.text(kHeader, 56, "12-31-26");
    job.real(kHeader, 173, c.billed_price);
    job.single(kHeader + 10, 200, 50);  // outside work, extra charges, delivery
    job.single(kHeader + 10, 204, 10);
    job.single(kHeader + 11, 8 * 3 + 4, 0);    // camera 1's actual materials
    job.single(kHeader + 11, 8 * 11 + 4, 20);  // the paper's
    job.single(kHeader + 12, 8 * 0 + 4, 217.5f);   // typesetting's price
    job.single(kHeader + 12, 8 * 1 + 4, 0);
    job.single(kHeader + 12, 8 * 11 + 4, 105);     // press 1 with its paper
    job.single(kHeader + 12, 200, 62.5f);
    job.single(kHeader + 12, 204, 10);
    job.single(kHeader + 12, 212, c.billing_quantity);
    EXPECT_EQ(read_whole_file(job_file()), job.bytes());

    for (std::int64_t r : {3, 4, 5}) entries.text(r, 0, "P");
    EXPECT_EQ(read_whole_file(entries_file()), entries.bytes());

    EXPECT_EQ(std::filesystem::exists(totals_file()), c.totalled);
  }
}

TEST_F(KorvineBilling, TheBillingScreenShowsTheQuantityAndBothPrices) {
  prepare('H');
  run("N5000{ENTER}P4500{ENTER}5{ESC}");
  const std::vector<DumpedScreen> screens = rt_.screens();
  const int first = find_screen(screens, "ENTER CHOICE");
  ASSERT_GE(first, 0);
  EXPECT_EQ(screens[first].lines[9], " QTY=   1000 ESTIMATED PRICE =     $250.00  ADJUSTED PRICE =     $395.00");
  EXPECT_EQ(screens[first].lines[11], "1. BILL ESTIMATED PRICE");
  EXPECT_EQ(screens[first].lines[17], "7. EXIT TO MAIN MENU, DO NOT SAVE INPUTS");
  const int again = find_screen(screens, "ENTER CHOICE", find_screen(screens, "ENTER QUANTITY FOR BILLING"));
  ASSERT_GT(again, first);
  EXPECT_EQ(screens[again].lines[9], " QTY=    500 ESTIMATED PRICE =     $125.00  ADJUSTED PRICE =     $395.00");
}

TEST_F(KorvineBilling, ReturningOrLeavingWritesNothing) {
  struct Case {
    const char* keys;
    const char* printed;
  };
  // 5 goes back to the job prompt, where ESC prints the page end; 7 goes straight to "COST".
  for (const Case& c : {Case{"Y5000{ENTER}P5{ESC}", "<FF>"}, Case{"Y5000{ENTER}P7", ""}}) {
    SCOPED_TRACE(c.keys);
    prepare('H');
    const std::string job = read_whole_file(job_file());
    const std::string entries = read_whole_file(entries_file());
    const std::size_t printed_before = rt_.printed().size();
    const ProgramOutcome outcome = run(c.keys);
    EXPECT_TRUE(outcome.handed_over_to("COST"));
    EXPECT_EQ(read_whole_file(job_file()), job);
    EXPECT_EQ(read_whole_file(entries_file()), entries);
    EXPECT_FALSE(std::filesystem::exists(totals_file()));
    EXPECT_EQ(rt_.printed().substr(printed_before), c.printed);
  }
}

TEST_F(KorvineBilling, APartBilledInTheRunIsNotPostedAgain) {
  for (const auto& [status, choice] : {std::pair{'H', "2"}, std::pair{'B', "6"}, std::pair{'S', "2"}}) {
    SCOPED_TRACE(std::string(1, status) + " billed with " + choice);
    prepare(status);
    const int screens_before = static_cast<int>(rt_.screens().size());
    run("N5000{ENTER}P" + std::string(choice) + "5000{ENTER}P{ESC}");
    const std::vector<DumpedScreen> screens = rt_.screens();
    const int first = find_screen(screens, "<P>OST ACTUAL MATERIALS", screens_before);
    ASSERT_GE(first, 0);
    EXPECT_EQ(find_screen(screens, "<P>OST ACTUAL MATERIALS", first + 1), -1);
  }
}

TEST_F(KorvineBilling, AReportAbandonedAtThePrinterPromptStillCompletesTheBill) {
  prepare('H');
  rt_.env().set_variable("SHOP_PRINTER_FAULTS", "25:1");
  const ProgramOutcome outcome = run("Y5000{ENTER}P2A{ESC}");
  EXPECT_TRUE(outcome.handed_over_to("COST"));
  EXPECT_GE(find_screen(rt_.screens(), "PRINTER ERROR"), 0);
  RecordFile file;
  file.open(job_file(), kJobFileRecordLength, OpenKind::SharedRead);
  file.read(kHeader);
  EXPECT_EQ(file.get(job_header::kStatus), 'C');
  EXPECT_TRUE(std::filesystem::exists(totals_file()));
  EXPECT_EQ(rt_.printed(), "<FF>");  // the block went unprinted; the page end at the exit
}

TEST_F(KorvineBilling, TheCompletionReportPrintsABlockForEachBill) {
  prepare('H');
  run("Y5000{ENTER}P2{ESC}");
  const std::string printed = rt_.printed();
  EXPECT_NE(printed.find("JOB COMPLETION REPORT"), std::string::npos);
  EXPECT_NE(printed.find("JOB:  50000   CUST.CODE: ACME     \r\n"), std::string::npos);
  // Estimated hours 3.00 (2 + 1), materials 70.00 (10 + 20 and the outside work's 40 of its
  // miscellaneous line); actual hours 2.50, materials 85.00 (5 + 20 + 50 + 10).
  EXPECT_NE(printed.find(std::string(24, ' ') + "   3.00/     $70.00    2.50/     $85.00     $395.00\r\n"),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.substr(printed.size() - 4), "<FF>");
}

}  // namespace
}  // namespace shop::korvine
