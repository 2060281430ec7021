// The estimate start NUVELTAS run whole in the test process: a disk that fills up while the
// fresh estimate is written leaves the estimate in the work file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "common/runtime/test_runtime.h"
#include "estimating/estimate_work_file.h"
#include "standins/estimate_standin.h"
#include "standins/nuveltas.h"
#include "tests/support/program_run.h"

namespace shop {
namespace {

class EstimateStartOnAFullDisk : public ::testing::TestWithParam<int> {
 protected:
  EstimateStartOnAFullDisk() {
    RecordFile work;
    work.open(work_file(), kJobFileRecordLength, OpenKind::Update);
    estimating::write_fresh_estimate(work);
    estimating::write_job_description(work, 1, "OLD ESTIMATE");
    work.close();
  }

  std::string work_file() const { return rt_.file("PASSB.EST"); }
  std::string work_file_bytes() const { return testing::read_whole_file(work_file()); }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(rt_.dir())) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  TestRuntime rt_;
};

// "Y" to replace the estimate; the disk is full after the given number of record writes of the
// fresh one. The start reports error 61 and goes back to the menu; the old estimate is whole
// and nothing of the fresh one is left.
TEST_P(EstimateStartOnAFullDisk, LeavesTheOldEstimateWhole) {
  CommonBlock block;
  block.set_number(slot::kAccessValue, 3);
  block.set_text(slot::kTablePath, rt_.dir());
  block.set_text(slot::kWorkFileName, "PASSB.EST");
  rt_.hand_over_block(block);
  rt_.set_keys("Yx");
  const std::string before = work_file_bytes();
  rt_.inject_disk_fault({"*", FileOperation::kWrite, err::kDiskFull, 1, GetParam()});

  const ProgramOutcome outcome = rt_.run([] {
    standins::run_standin(standins::estimate_standin("NUVELTAS"), standins::nuveltas::run);
  });
  EXPECT_TRUE(outcome.handed_over_to("KALUMER"));
  EXPECT_NE(find_screen(rt_.screens(), "ERROR 61:"), -1);
  EXPECT_EQ(work_file_bytes(), before);
  EXPECT_EQ(names(), (std::vector<std::string>{"PASSB.EST", "block.carrier", "keys.txt", "screens.txt"}));
}

INSTANTIATE_TEST_SUITE_P(RecordWritesBeforeTheDiskIsFull, EstimateStartOnAFullDisk,
                         ::testing::Values(0, 3));

}  // namespace
}  // namespace shop
