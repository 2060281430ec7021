// The test runtime: a hand-over and an end caught in the test process, disk faults injected on
// record files, and a fresh runtime for every test.
#include "common/runtime/test_runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/block/carrier.h"
#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/frame/hand_over.h"
#include "common/frame/program_end.h"
#include "common/records/file_handles.h"
#include "common/records/record_file.h"

namespace shop {
namespace {

constexpr std::size_t kLength = 16;

// Reads through a RecordFile of its own, so a test sees what reached the file and not a buffer it
// still holds. The bytes are copied out because the buffer belongs to the local file.
std::vector<std::uint8_t> bytes_of(const std::string& path, std::int64_t record) {
  RecordFile file;
  file.open(path, kLength, OpenKind::SharedRead);
  file.read(record);
  return {file.buffer().begin(), file.buffer().end()};
}

TEST(TestRuntime, CatchesAHandOverWithTheBlockAndTheLastScreen) {
  TestRuntime rt;
  common_block().set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
  console().screen().print_at(10, 10, "LAST WORDS");
  // Left open on purpose: the hand-over has to close the numbered handles, which is checked after
  // the run.
  file_handle(1).open(rt.file("DATA.EST"), kLength, OpenKind::Update);

  const ProgramOutcome outcome = rt.run([] { hand_over("VEK"); });

  EXPECT_TRUE(outcome.handed_over_to("VEK"));
  EXPECT_FALSE(file_handle(1).is_open());
  const CarrierContents carried = read_carrier(rt.file("block.carrier"));
  EXPECT_EQ(carried.block.firm_heading(), "HILLTOP PRINTING COMPANY");
  // Stops the test here if no screen was carried, since the next line dereferences it.
  ASSERT_TRUE(carried.screen);
  // Columns count from 1, so text printed at column 10 has nine spaces before it.
  EXPECT_EQ(carried.screen->row_text(10), "         LAST WORDS");
  ASSERT_EQ(rt.screens().size(), 1u);
  EXPECT_NE(rt.screens().back().text().find("LAST WORDS"), std::string::npos);
  EXPECT_EQ(rt.env().variable("SHOP_HANDOVER"), "1");
}

TEST(TestRuntime, AMissingTargetEndsTheProgramWithStatus4) {
  TestRuntime rt;
  // Has to be set before the run, as hand_over looks for its target during it.
  rt.env().mark_missing("ZENTHALO");
  const ProgramOutcome outcome = rt.run([] { hand_over("ZENTHALO"); });
  EXPECT_TRUE(outcome.ended_with(4));
  EXPECT_NE(find_screen(rt.screens(), "PROGRAM ZENTHALO NOT FOUND"), -1);
}

// A failure that every frame inside let through ends the program with status 1 and a line on
// stderr, its control bytes escaped, instead of escaping main.
TEST(TestRuntime, NothingEscapesTheWholeLifeOfAProgram) {
  TestRuntime rt;
  console().set_program_name("VEK");
  const ProgramOutcome outcome =
      rt.run([] { run_to_the_end([] { throw std::runtime_error("out of memory\x1b[2J"); }); });
  EXPECT_TRUE(outcome.ended_with(1));
  // The program name set above leads the line, and the escape byte comes out as the four visible
  // characters \x1B, so it can't act on a terminal.
  EXPECT_EQ(rt.env().error_output(), "VEK: out of memory\\x1B[2J\n");
}

TEST(TestRuntime, CatchesTheEndAndKeysThatRunOut) {
  TestRuntime rt;
  EXPECT_TRUE(rt.run([] { end_program(0); }).ended_with(0));

  // Screens add up over the runs of one runtime, so the second run is measured from this count.
  const std::size_t before = rt.screens().size();  // the end wrote the last screen
  EXPECT_EQ(before, 1u);
  rt.set_keys("x");
  // Filled through a reference because the run ends inside the second read_key and the lambda
  // never returns.
  int first = 0;
  const ProgramOutcome outcome = rt.run([&first] {
    first = console().read_key();
    console().read_key();
  });
  EXPECT_EQ(first, 'x');
  // The second read finds no key left, which ends the program with status 3 instead of waiting.
  EXPECT_TRUE(outcome.ended_with(3));
  EXPECT_EQ(rt.screens().size(), before + 2);  // one screen at each key wait
}

TEST(TestRuntime, EveryTestStartsFromAFreshRuntime) {
  {
    // The inner block destroys the first runtime before the second is built; the block, the step
    // and the screen are reached through global functions and would otherwise keep these values.
    TestRuntime first;
    common_block().set_number(slot::kWorkCounter, 42);
    set_step(700);
    console().screen().print_at(1, 1, "LEFT BEHIND");
  }
  TestRuntime second;
  EXPECT_EQ(common_block().work_counter(), 0);
  EXPECT_EQ(current_step(), 0);
  EXPECT_EQ(console().screen().row_text(1), "");
}

TEST(TestRuntime, InjectedDiskFaultsFailTheOperationWithTheirNumber) {
  struct Case {
    FileOperation operation;
    int number;
  };
  for (const Case c : {Case{FileOperation::kWrite, err::kDiskFull},
                       Case{FileOperation::kWrite, err::kDeviceIoError},
                       Case{FileOperation::kRead, err::kDeviceIoError},
                       Case{FileOperation::kOpen, err::kDiskNotReady}}) {
    // A runtime for each case, so neither the file nor a fault passes to the next.
    TestRuntime rt;
    const std::string path = rt.file("PASSB.EST");
    {
      // Record 1 is written before the fault is set, so that this write does not use it up.
      RecordFile file;
      file.open(path, kLength, OpenKind::Update);
      file.buffer()[0] = 'A';
      file.write(1);
    }
    // The name is in lower case while the file is opened in upper case: faults match without
    // regard to case.
    rt.inject_disk_fault({"passb.est", c.operation, c.number});
    try {
      RecordFile file;
      file.open(path, kLength, OpenKind::Update);
      file.read(1);
      file.buffer()[0] = 'B';
      file.write(1);
      // Reached only if open, read and write all went through; whichever one the case names has to
      // throw before this.
      ADD_FAILURE() << "no failure for error " << c.number;
    } catch (const ShopError& e) {
      EXPECT_EQ(e.number(), c.number);
    }
    // The fault is used up, and the record is as it was.
    EXPECT_EQ(bytes_of(path, 1)[0], 'A') << c.number;
  }
}

TEST(TestRuntime, AFaultCanLetTheFirstOperationsThrough) {
  TestRuntime rt;
  const std::string path = rt.file("JBFILE.EST");
  // Fails one write after letting two through: records 1 and 2 are written, the first try at 3
  // throws and the second succeeds.
  rt.inject_disk_fault({"JBFILE.EST", FileOperation::kWrite, err::kDiskFull, 1, 2});
  RecordFile file;
  file.open(path, kLength, OpenKind::Update);
  file.write(1);
  file.write(2);
  EXPECT_THROW(file.write(3), ShopError);
  file.write(3);
  EXPECT_EQ(file.record_count_from_length(), 3);
}

}  // namespace
}  // namespace shop
