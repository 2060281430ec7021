// VOMIREK driven whole: started by the "COST" menu, and handed over to with blocks that select
// what it sorts, where it hands back, whether it prompts for disks, and with its files held by
// another program.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/block/carrier.h"
#include "common/block/common_block.h"
#include "common/console/screen.h"
#include "common/records/customer_files.h"
#include "common/records/record_file.h"
#include "common/settings/settings.h"
#include "tests/support/demo_shop.h"
#include "tests/support/record_file_holder.h"

namespace shop::testing {
namespace {

// The customer sort must make these four files and the job sort the three below. SetUp() removes
// both sets, and the tests tell from the files that exist afterwards which sort ran.
const std::vector<std::string> kCustomerKeyFiles = {"CUSTKEY.REC", "CUSTSM.REC", "CUSTZIP.REC",
                                                    "CUSTAKEY.REC"};
const std::vector<std::string> kJobKeyFiles = {"JOBKEY.REC", "JOBCKEY.REC", "JOBAKEY.REC"};

// The programs of the dumped screens in order, each named once per stretch.
std::vector<std::string> programs_of(const RunResult& r) {
  // Only neighbouring screens of one program are merged, so a program that comes back later is
  // listed again: COST, VOMIREK, VOMIREK, COST gives COST, VOMIREK, COST. No screens give an empty
  // list.
  std::vector<std::string> names;
  for (const auto& s : r.screens) {
    if (names.empty() || names.back() != s.program) names.push_back(s.program);
  }
  return names;
}

// The pointers lead into r.screens, so r must outlive them and its screens must not change. The
// menu test also relies on this to work out a screen's index from its address.
std::vector<const DumpedScreen*> screens_of(const RunResult& r, const std::string& program) {
  std::vector<const DumpedScreen*> found;
  for (const auto& s : r.screens) {
    if (s.program == program) found.push_back(&s);
  }
  return found;
}

// The demo shop without its key files, so that a run shows which ones it makes.
class SorterRun : public ::testing::Test {
 protected:
  // May be called again within a test to clear the key files between runs; removing a file that is
  // not there is no error.
  void SetUp() override {
    ASSERT_TRUE(shop_.made());
    for (const auto& names : {kCustomerKeyFiles, kJobKeyFiles}) {
      for (const std::string& name : names) std::filesystem::remove(shop_.dir() / name);
    }
  }

  // Ends in a slash because file names are appended to it directly.
  std::string shop_dir() const { return shop_.dir().string() + "/"; }
  std::string carrier() const { return (shop_.scratch() / "block.carrier").string(); }
  bool exists(const std::string& name) const { return std::filesystem::exists(shop_.dir() / name); }
  std::string bytes_of(const std::string& name) const { return read_whole_file(shop_.dir() / name); }

  // The block a menu would hand VOMIREK.
  CommonBlock block(float sort_selector) const {
    // A block for a run without disk prompts, with both hand-back names alike. Tests that look at
    // prompts, paths or the choice of program change those slots after this call.
    CommonBlock b;
    b.set_number(slot::kAccessValue, kDefaultAccessValue);
    b.set_text(slot::kProgramPath, std::string(SHOP_BIN_DIR) + "/");
    b.set_text(slot::kTablePath, shop_dir());
    b.set_text(slot::kDataPath, shop_dir());
    b.set_text(slot::kNoSwapFlag, "Y");
    b.set_number(slot::kSortSelector, sort_selector);
    b.set_text(slot::kReturnProgram, "COST");
    b.set_text(slot::kNextProgram, "COST");
    b.set_number(slot::kScreenForeground, 7);
    b.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
    return b;
  }

  // VOMIREK started by a hand-over with the block (and the screen the last program left).
  RunResult run_sorter(const CommonBlock& b, const std::string& keys,
                       const Screen* screen = nullptr) {
    // The carrier has to be written before run() starts the program. Tests that read it after the
    // run find there the block that was handed on.
    ProgramRun run = shop_.run("VOMIREK", keys);
    run.settings_path.clear();
    run.env["SHOP_HANDOVER"] = "1";
    write_carrier(carrier(), b, screen);
    return run.run();
  }

  int key_count(const std::string& name, std::size_t record_length) const {
    RecordFile file;
    file.open((shop_.dir() / name).string(), record_length, OpenKind::SharedRead);
    return static_cast<int>(file.header_count());
  }

  // GoogleTest builds a new fixture for each test, so tests do not see each other's files; the
  // cases looped over inside one test do share this shop.
  DemoShop shop_;
};

TEST_F(SorterRun, CostMenuStartsItForCustomersAndJobsAndGetsControlBack) {
  // 6 sorts the customers, 7 the jobs, and {ESC} leaves the menu.
  RunResult r = shop_.run("COST", "67{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_EQ(programs_of(r), (std::vector<std::string>{"COST", "VOMIREK", "COST", "VOMIREK", "COST"}))
      << dump(r);
  const std::vector<const DumpedScreen*> sorter = screens_of(r, "VOMIREK");
  ASSERT_EQ(sorter.size(), 2u) << dump(r);
  EXPECT_EQ(sorter[0]->lines[12], std::string(14, ' ') + "NOW SORTING CUSTOMERS BY NAME --- PLEASE BE PATIENT");
  EXPECT_EQ(sorter[1]->lines[12], std::string(14, ' ') + "NOW SORTING JOBS BY CUSTOMER NAME --- PLEASE BE PATIENT");
  // Control came back to the menu after each run.
  for (const DumpedScreen* s : sorter) {
    // The pointer's distance from the start of r.screens is the index of the sorter's screen; one
    // more is the screen shown after it, which must be the menu's.
    const std::size_t next = static_cast<std::size_t>(s - r.screens.data()) + 1;
    ASSERT_LT(next, r.screens.size());
    EXPECT_NE(r.screens[next].text().find("JOB COSTING MENU"), std::string::npos) << dump(r);
  }

  for (const std::string& name : kCustomerKeyFiles) EXPECT_TRUE(exists(name)) << name;
  for (const std::string& name : kJobKeyFiles) EXPECT_TRUE(exists(name)) << name;
  // The six customers by code: ACORN, BLUEJAY, CORNER, MAPLE, RIVERSIDE, WALK-IN.
  RecordFile codes;
  codes.open(shop_dir() + "CUSTKEY.REC", kCustomerCodeKeys.record_length, OpenKind::SharedRead);
  std::vector<std::int64_t> order;
  // Record 1 is the header and is included in the count, so the keys are records 2 to
  // header_count(): a count of 7 means six keys.
  for (std::int64_t rec = 2; rec <= codes.header_count(); ++rec) {
    codes.read(rec);
    order.push_back(key_record_number(codes, kCustomerCodeKeys));
  }
  // The keys hold record numbers of the customer file, here in code order: ACORN is in record 3,
  // BLUEJAY in 6, CORNER in 7, MAPLE in 2, RIVERSIDE in 4 and WALK-IN in 5.
  EXPECT_EQ(order, (std::vector<std::int64_t>{3, 6, 7, 2, 4, 5}));
  codes.close();
  EXPECT_EQ(key_count("JOBKEY.REC", kJobNumberKeys.record_length), 6);
}

// A selector and the sets of key files that must exist after a run with it; a false flag means
// they must be absent.
struct SelectorCase {
  float selector;
  bool customers;
  bool jobs;
};

// 0.5 goes to 0 and sorts nothing, 1.4 to 1 for customers, 1.5 and 2.5 both to 2 for jobs.
// Rounding halves up would fail here: 0.5 would sort the customers and 2.5 would become 3, which
// sorts nothing.
TEST_F(SorterRun, SortSelectorIsRoundedHalfToEven) {
  // Taken before the first case. The last case, 3, runs after three sorts in the same shop, so its
  // comparison also requires those sorts to have left the data files unchanged.
  const std::string customers_before = bytes_of("CUSTOMER.REC");
  const std::string jobs_before = bytes_of("ARJOB.REC");
  for (const SelectorCase& c : {SelectorCase{0.5f, false, false}, SelectorCase{1.4f, true, false},
                                SelectorCase{1.5f, false, true}, SelectorCase{2.5f, false, true},
                                SelectorCase{3, false, false}}) {
    SCOPED_TRACE(c.selector);
    // Clears the key files of the case before, which would otherwise pass for this run's.
    SetUp();
    RunResult r = run_sorter(block(c.selector), "{ESC}");
    EXPECT_EQ(r.exit_status, 0) << dump(r);
    EXPECT_EQ(programs_of(r), (std::vector<std::string>{"VOMIREK", "COST"})) << dump(r);
    for (const std::string& name : kCustomerKeyFiles) EXPECT_EQ(exists(name), c.customers) << name;
    for (const std::string& name : kJobKeyFiles) EXPECT_EQ(exists(name), c.jobs) << name;
    if (!c.customers && !c.jobs) {
      EXPECT_EQ(bytes_of("CUSTOMER.REC"), customers_before);
      EXPECT_EQ(bytes_of("ARJOB.REC"), jobs_before);
    }
  }
}

TEST_F(SorterRun, AccessValueZeroIsRefusedWithoutHandingOver) {
  // 0.5 is let through, so the access value is not rounded as the sort selector is; half to even
  // would make it 0. Zero has to come first, because the accepted run leaves the CUSTKEY.REC that
  // the refused one must not make.
  for (float access : {0.0f, 0.5f}) {
    SCOPED_TRACE(access);
    CommonBlock b = block(1);
    b.set_number(slot::kAccessValue, access);
    RunResult r = run_sorter(b, "{ESC}");
    if (access == 0) {
      EXPECT_EQ(r.exit_status, 1) << dump(r);
      EXPECT_EQ(programs_of(r), std::vector<std::string>{"VOMIREK"}) << dump(r);
      ASSERT_FALSE(r.screens.empty());
      EXPECT_EQ(r.screens.back().lines[12],
                std::string(19, ' ') + "PROGRAM ACCESS DENIED -- NO AUTHORIZATION");
      EXPECT_FALSE(exists("CUSTKEY.REC"));
    } else {
      EXPECT_EQ(r.exit_status, 0) << dump(r);
      EXPECT_TRUE(exists("CUSTKEY.REC"));
    }
  }
}

TEST_F(SorterRun, HandsBackToReturnProgramElseNextProgramWithTheBlockKept) {
  struct Case {
    const char* return_program;
    const char* next_program;
    const char* expected;
  };
  // In the first case the two names differ, so ending in COST shows that the return program goes
  // before the next program. block() names COST for both and could not show this.
  for (const Case& c : {Case{"COST", "SCHEDULE", "COST"}, Case{"", "SCHEDULE", "SCHEDULE"}}) {
    SCOPED_TRACE(c.expected);
    // Selector 3 sorts nothing, which the comparisons below need: a customer sort shows its
    // message on the screen and sets the work counter in the block.
    CommonBlock b = block(3);
    b.set_text(slot::kReturnProgram, c.return_program);
    b.set_text(slot::kNextProgram, c.next_program);
    // Slots past the sorter's own 29 and the extension go on as they came.
    b.set_text(slot::kWorkFileName, "PASSB.EST");
    b.set_text(25, "a spare slot");
    b.extension().assign(64, 0x5a);
    Screen left_by_menu;
    left_by_menu.print_at(3, 5, "LEFT BY THE MENU");
    RunResult r = run_sorter(b, "{ESC}", &left_by_menu);
    EXPECT_EQ(r.exit_status, 0) << dump(r);
    EXPECT_EQ(programs_of(r), (std::vector<std::string>{"VOMIREK", c.expected})) << dump(r);
    // Nothing to sort: the screen is not cleared at start and nothing is shown over it.
    ASSERT_FALSE(r.screens.empty());
    // print_at() counts rows and columns from 1 and lines from 0, so row 3, column 5 is lines[2]
    // after four spaces.
    EXPECT_EQ(r.screens.front().lines[2], "    LEFT BY THE MENU") << dump(r);
    EXPECT_EQ(read_carrier(carrier()).block, b);
  }
}

TEST_F(SorterRun, EmptyDataPathWorksInTablePathAndHandsItOn) {
  CommonBlock b = block(1);
  b.set_text(slot::kDataPath, "");
  RunResult r = run_sorter(b, "{ESC}");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  for (const std::string& name : kCustomerKeyFiles) EXPECT_TRUE(exists(name)) << name;
  const CommonBlock after = read_carrier(carrier()).block;
  // The data path handed on is the table path, not what was set above.
  EXPECT_EQ(after.data_path(), shop_dir());
  // Six customers and the header make 7.
  EXPECT_EQ(after.work_counter(), 7);  // the customer file's records, header included
}

TEST_F(SorterRun, DiskPromptsWhenFilesAreSwapped) {
  struct Case {
    float selector;
    const char* keys;
    int customer_prompts;
    bool program_prompt;
  };
  // The keys before {ESC} answer one prompt each: with selector 1, a and b go to the two customer
  // disk prompts and c to the program disk prompt. Selector 2 brings none of these prompts, so
  // {ESC} is the only key and goes to the menu. A wrong number of keys would shift the rest onto
  // another prompt or the menu.
  for (const Case& c : {Case{1, "abc{ESC}", 2, true}, Case{2, "{ESC}", 0, false},
                        Case{3, "a{ESC}", 0, true}}) {
    SCOPED_TRACE(c.selector);
    CommonBlock b = block(c.selector);
    // Turns on the prompts that block() switches off with "Y".
    b.set_text(slot::kNoSwapFlag, "N");
    RunResult r = run_sorter(b, c.keys);
    EXPECT_EQ(r.exit_status, 0) << dump(r);
    int customer_prompts = 0;
    bool program_prompt = false;
    for (const DumpedScreen* s : screens_of(r, "VOMIREK")) {
      if (s->lines[9] == "         Insert Customer File Disk into Drive " + shop_dir()) {
        EXPECT_EQ(s->lines[11], "Strike Any Key When Ready");
        ++customer_prompts;
      }
      if (s->lines[9] == "         Insert Program Disk into Drive " + std::string(SHOP_BIN_DIR) + "/") {
        EXPECT_EQ(s->lines[11], "Insert Data Disk into Drive " + shop_dir());
        EXPECT_EQ(s->lines[13], "Strike Any Key When Ready");
        program_prompt = true;
      }
    }
    EXPECT_EQ(customer_prompts, c.customer_prompts) << dump(r);
    EXPECT_EQ(program_prompt, c.program_prompt) << dump(r);
    EXPECT_EQ(programs_of(r).back(), "COST");
  }
}

TEST_F(SorterRun, ACustomerFileHeldElsewhereEndsInTheSortersTrap) {
  // Holds the file until the end of the test, so it must stay in scope while the sorter runs.
  // Waiting for "ready" keeps the sorter from starting before the file is held.
  RecordFileHolder holder(shop_dir() + "CUSTOMER.REC", "update",
                          std::to_string(kCustomerRecordLength));
  ASSERT_EQ(holder.first_line(), "ready");
  RunResult r = run_sorter(block(1), "{ESC}");
  EXPECT_EQ(r.exit_status, 1) << dump(r);
  EXPECT_EQ(programs_of(r), std::vector<std::string>{"VOMIREK"}) << dump(r);
  ASSERT_FALSE(r.screens.empty());
  // A refused access value also ends with status 1 and no hand-over, so it is this message that
  // shows the trap was reached.
  EXPECT_EQ(r.screens.back().lines[12], std::string(9, ' ') + " ERROR  70  IN LINE  1100  OF VOMIREK")
      << dump(r);
  EXPECT_FALSE(exists("CUSTKEY.REC"));
}

}  // namespace
}  // namespace shop::testing
