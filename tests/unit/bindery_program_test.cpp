// HASKIRO run whole in the test process through the test runtime, from the block it is handed to
// the hand-over it ends in: the way back to the estimating menu, the access test, and a disk
// that fills up while a part is saved.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/block/carrier.h"
#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/runtime/test_runtime.h"
#include "estimating/bindery/haskiro_session.h"
#include "tests/unit/bindery_test_files.h"

namespace shop {
namespace {

class HaskiroProgram : public ::testing::Test {
 protected:
  HaskiroProgram() {
    testing::write_test_bindery_table(rt_.file("BINDERY.EST"), testing::test_operations());
    testing::write_test_work_file(work_file(), {{"LETTERHEAD", 5000}}, 8);
  }

  // Starts HASKIRO as a menu's hand-over would, with the keys, until it hands over or ends.
  ProgramOutcome run(const std::string& keys, float access_value = 3) {
    CommonBlock block;
    block.set_number(slot::kAccessValue, access_value);
    block.set_text(slot::kTablePath, rt_.dir());
    block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
    rt_.hand_over_block(block);
    rt_.set_keys(keys);
    return rt_.run([] { run_program(haskiro::kProgram); });
  }

  std::string work_file() const { return rt_.file("PASSB.EST"); }
  std::string work_file_bytes() const {
    std::ifstream in(work_file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  TestRuntime rt_;
};

TEST_F(HaskiroProgram, EscapeFromTheMenuHandsTheBlockBackToTheEstimatingMenu) {
  testing::write_test_work_file(work_file(), {{"LETTERHEAD", 5000}}, 10);  // opens the menu
  const ProgramOutcome outcome = run("{ESC}");
  EXPECT_TRUE(outcome.handed_over_to("KALUMER"));
  const CarrierContents carried = read_carrier(rt_.file("block.carrier"));
  EXPECT_EQ(carried.block.work_file_name(), "PASSB.EST");
  EXPECT_EQ(carried.block.firm_heading(), "HILLTOP PRINTING COMPANY");
  EXPECT_NE(find_screen(rt_.screens(), "SELECTION MENU"), -1);
}

TEST_F(HaskiroProgram, ABlockWithoutTheAccessValueEndsTheProgram) {
  const std::string before = work_file_bytes();
  const ProgramOutcome outcome = run("", 0);
  EXPECT_TRUE(outcome.ended_with(1));
  ASSERT_FALSE(rt_.screens().empty());
  EXPECT_EQ(rt_.screens().back().lines[12],
            std::string(14, ' ') + "PROGRAM ACCESS DENIED --- NO AUTHORIZATION");
  EXPECT_EQ(work_file_bytes(), before);
}

// The disk fills up when the operation just entered is saved: the error trap reports it over the
// screen, and after a key the estimate goes back to the estimating menu with the work file as it
// was before the save.
TEST_F(HaskiroProgram, ADiskFullOnTheSaveGoesToTheTrapAndLeavesTheWorkFileWhole) {
  const std::string before = work_file_bytes();
  rt_.inject_disk_fault({"PASSB.EST", FileOperation::kWrite, err::kDiskFull});
  const ProgramOutcome outcome = run(
      "1{ENTER}"                         // operation 1 from the list
      "5{ENTER}2{ENTER}1{ENTER}.8{ENTER}1500{ENTER}{ENTER}"  // its first run
      "{ENTER}"                          // the change prompt: done, the slot is saved
      "x");                              // "Press Any Key to Continue"
  EXPECT_TRUE(outcome.handed_over_to("KALUMER"));
  const std::vector<DumpedScreen> screens = rt_.screens();
  const int trap = find_screen(screens, "Press Any Key to Continue");
  ASSERT_GE(trap, 0);
  EXPECT_EQ(screens[trap].lines[11], " ERROR 61  IN LINE 600  OF HASKIRO");
  // Printed over the operation screen, which still shows around the error lines.
  EXPECT_NE(screens[trap].text().find("FOLDING"), std::string::npos);
  EXPECT_EQ(work_file_bytes(), before);
}

}  // namespace
}  // namespace shop
