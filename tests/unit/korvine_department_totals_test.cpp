// The department totals "DEPTTOT.EST": which department each costing line adds to, amounts taken
// to whole hundredths, the file read, added to and written back with its unused bytes kept, and
// a file found empty.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/block/common_block.h"
#include "common/records/record_file.h"
#include "common/runtime/test_runtime.h"
#include "jobs/korvine/department_totals.h"
#include "tests/support/program_run.h"

namespace shop::korvine {
namespace {

namespace line = costing_line;
using testing::read_whole_file;

CostingPart part_to_total() {
  CostingPart part;
  CostingLine& typesetting = part.line(1);
  typesetting = {-1.25f, 0.5f, 1.25f, 0.25f, 10.005f, 12.5f};  // a final slot: its estimate counts by size
  part.line(line::kPlates) = {1, 0, 0.75f, 0, 52, 40};
  part.line(line::kStepAndRepeat) = {0.5f, 0, 0.5f, 0, 99, 99};  // hours only, with the plates
  part.first_press = 3;
  part.line(line::kFirstPress) = {5, 1, 4.5f, 0.5f, 196, 193.83f};  // hours only
  part.second_press = 0;
  part.line(line::kSecondPress) = {2, 0, 1.5f, 0, 42, 62.5f};  // no press: nothing
  part.operation(1) = 1;
  part.operation(4) = 1;  // a second slot of operation 1
  part.line(line::bindery_line(1)) = {0.75f, 0, 0.75f, 0, 3, 4};
  part.line(line::bindery_line(4)) = {0.25f, 0, 0.5f, 0, 1, 2};
  part.line(line::bindery_line(2)) = {9, 9, 9, 9, 9, 9};  // slot 2 holds no operation
  part.line(line::kOutsideWork) = {7, 7, 7, 7, 185, 180};  // materials only
  part.line(line::kDelivery) = {0, 0, 0, 0, 35, 35.004f};
  return part;
}

TEST(DepartmentTotals, EachLineAddsToItsDepartmentInWholeHundredths) {
  DepartmentTotals totals{};
  add_part_to_totals(totals, part_to_total());
  const std::pair<int, DepartmentTotal> expected[] = {
      {1, {125, 50, 125, 25, 1001, 1250}},
      {11, {150, 0, 125, 0, 5200, 4000}},
      {14, {500, 100, 450, 50, 0, 0}},
      {22, {100, 0, 125, 0, 400, 600}},
      {48, {0, 0, 0, 0, 18500, 18000}},
      {50, {0, 0, 0, 0, 3500, 3500}},
  };
  DepartmentTotals want{};
  for (const auto& [department, total] : expected) want[department] = total;
  for (int d = 1; d <= kDepartments; ++d) EXPECT_EQ(totals[d], want[d]) << "department " << d;
}

class DepartmentTotalsFile : public ::testing::Test {
 protected:
  DepartmentTotalsFile() { common_block().set_text(slot::kTablePath, rt_.dir()); }
  std::string path() const { return rt_.file(kDepartmentTotalsFileName); }
  TestRuntime rt_;
};

TEST_F(DepartmentTotalsFile, AnUpdateAddsToWhatTheFileHoldsAndKeepsItsUnusedBytes) {
  {
    RecordFile file;
    file.open(path(), kDepartmentTotalsRecordLength, OpenKind::Update);
    for (std::int64_t r = 1; r <= 51; ++r) {
      for (std::uint8_t& b : file.buffer()) b = 0x77;
      if (r > 1) {
        for (int v = 0; v < 6; ++v) file.set_double(Field{8 * static_cast<std::size_t>(v), 8}, r * 10 + v);
      }
      file.write(r);
    }
  }
  std::string expected = read_whole_file(path());
  std::memset(&expected[0], 0, 48);  // the header's totals are zero bytes
  const auto put = [&](int department, const std::array<double, 6>& added) {
    for (int v = 0; v < 6; ++v) {
      const double total = (department + 1) * 10 + v + added[static_cast<std::size_t>(v)];
      std::memcpy(&expected[static_cast<std::size_t>(department) * kDepartmentTotalsRecordLength + 8 * v], &total, 8);
    }
  };
  put(1, {125, 50, 125, 25, 1001, 1250});
  put(11, {150, 0, 125, 0, 5200, 4000});
  put(14, {500, 100, 450, 50, 0, 0});
  put(22, {100, 0, 125, 0, 400, 600});
  put(48, {0, 0, 0, 0, 18500, 18000});
  put(50, {0, 0, 0, 0, 3500, 3500});

  DepartmentTotals totals{};
  update_department_totals(totals, part_to_total());
  EXPECT_EQ(read_whole_file(path()), expected);
}

TEST_F(DepartmentTotalsFile, AnEmptyFileStartsFromTheTotalsOfTheRun) {
  DepartmentTotals totals{};
  update_department_totals(totals, part_to_total());
  std::filesystem::resize_file(path(), 0);  // emptied between two bills of the run
  update_department_totals(totals, part_to_total());
  RecordFile file;
  file.open(path(), kDepartmentTotalsRecordLength, OpenKind::Update);
  EXPECT_EQ(file.length(), 51 * kDepartmentTotalsRecordLength);
  file.read(1);
  for (std::uint8_t b : file.buffer()) EXPECT_EQ(b, 0);
  file.read(2);
  EXPECT_EQ(file.get_double(Field{32, 8}), 2002);  // department 1, estimated materials, twice
  file.read(47);
  EXPECT_EQ(file.get_double(Field{0, 8}), 0);
}

}  // namespace
}  // namespace shop::korvine
