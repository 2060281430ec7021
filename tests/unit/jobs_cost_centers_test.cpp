// Cost-centre names from the shop tables, the finishing order and what each hours slot counts.
#include <gtest/gtest.h>

#include <string>

#include "common/error/shop_error.h"
#include "common/records/file_names.h"
#include "jobs/cost_centers/cost_center_names.h"
#include "jobs/cost_centers/cost_center_tables.h"
#include "jobs/cost_centers/finishing_order.h"
#include "jobs/hours/part_cost_centers.h"
#include "tests/unit/jobs_test_files.h"
#include "tests/unit/records_temp_dir.h"

namespace shop {
namespace {

using testing::RecordsTempDir;
namespace tables = cost_center_tables;

// Camera names keep a width of 15 and press and finishing names one of 20, padding included. A
// number whose table record is absent gives zero bytes at that width, while a number outside the
// known ranges, such as 0 or 46, gives an empty string.
TEST(CostCenterNames, FixedTextsAndTableNamesAtTheirFullWidth) {
  RecordsTempDir dir;
  testing::write_test_cost_center_tables(dir.prefix());
  const CostCenterNames names = load_cost_center_names(dir.prefix(), OpenKind::Update, true);
  const std::string zeros20(20, '\0');
  struct Case {
    int number;
    // A std::string, not a char pointer: a pointer would end at the first zero byte, and the
    // all-zero names would compare as empty.
    std::string name;
  };
  const Case cases[] = {
      {1, "TYPESETTING"},           {2, "LAYOUTS"},
      {3, "PASTEUPS"},              {4, "VERTICAL       "},  // 8 characters held as 15
      {5, "HORIZONTAL CAM "},       {6, std::string(15, '\0')},  // no record for camera 3
      {10, "STRIPPING"},            {11, "PLATES"},
      {12, "SMALL OFFSET 11X17  "}, {15, "DIGITAL             "},
      {16, zeros20},                {21, zeros20},  // only 4 presses
      {22, "CUTTING             "}, {24, "SADDLE STITCHING    "},
      {25, zeros20},                {45, zeros20},
      {51, "STEP & REPEAT"},        {46, ""},
      {0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(names.name(c.number), c.name) << c.number;

  // The job status report's table has no step and repeat.
  EXPECT_EQ(load_cost_center_names(dir.prefix(), OpenKind::SharedRead, false).name(51), "");
}

// The way of opening decides what a missing table means: Update creates it and yields zero-filled
// names, SharedRead throws.
TEST(CostCenterNames, MissingTablesAreMadeEmptyByAnUpdateAndFailAReadOnlyOpen) {
  RecordsTempDir dir;
  const CostCenterNames names = load_cost_center_names(dir.prefix(), OpenKind::Update, true);
  EXPECT_EQ(names.name(4), std::string(15, '\0'));
  EXPECT_EQ(names.name(45), std::string(20, '\0'));
  EXPECT_TRUE(file_exists(dir.file("PRESS.EST")));

  // A second directory is needed because the update above has already created the tables in the
  // first.
  RecordsTempDir other;
  try {
    load_cost_center_names(other.prefix(), OpenKind::SharedRead, false);
    FAIL() << "a missing table was read";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kFileNotFound);
  }
}

// Record 1 is written before any position is set, and the position of operation n goes to record n
// + 1, so element 0 lands in record 2.
void write_positions(const std::string& path, const std::vector<float>& positions) {
  RecordFile file;
  file.open(path, tables::kFinishingOrderRecordLength, OpenKind::Update);
  file.write(1);
  for (std::size_t j = 0; j < positions.size(); ++j) {
    file.set_single(tables::kFinishingPosition, positions[j]);
    file.write(static_cast<std::int64_t>(j + 2));
  }
  file.close();
}

// The update read must come first, since it makes the file that the shared read then opens. The
// two readers differ on the same empty file: one gives operation j position j, the other 0.
TEST(FinishingOrder, AnEmptyFileIsTheIdentityForTheHoursProgramAndAllZerosForTheStatusReport) {
  RecordsTempDir dir;
  const FinishingOrder for_hours = read_finishing_order_for_update(dir.prefix());  // makes it
  const FinishingOrder shared = read_finishing_order_shared(dir.prefix());
  for (int j = 1; j <= 24; ++j) {
    EXPECT_EQ(for_hours.position(j), j);
    EXPECT_EQ(shared.position(j), 0);
  }
  // Position 0 moves nothing, so with all zeros each column keeps its own cost centre.
  const auto columns = build_column_order(shared);
  for (int c = 1; c <= 45; ++c) EXPECT_EQ(columns[c], c);
}

// Position p belongs to column 21 + p and operation n to cost centre 21 + n. Operation 7 at
// position 5 therefore puts 28 in column 26, and a column whose position nobody claims keeps its
// own number.
TEST(FinishingOrder, ColumnsFollowThePositionsAndTheHigherOperationTakesASharedOne) {
  RecordsTempDir dir;
  std::vector<float> positions(24, 0);
  positions[3 - 1] = 5;
  positions[7 - 1] = 5;
  positions[1 - 1] = 2;
  write_positions(dir.file("BORD.EST"), positions);
  const auto columns = build_column_order(read_finishing_order_shared(dir.prefix()));
  EXPECT_EQ(columns[21], 21);
  EXPECT_EQ(columns[23], 22);  // position 2: operation 1
  EXPECT_EQ(columns[26], 28);  // position 5: operations 3 and 7, 7 wins
  EXPECT_EQ(columns[30], 30);  // position 9: no operation
  // Once the file holds positions, the update reader returns the stored 5 and not the identity's
  // 7.
  EXPECT_EQ(read_finishing_order_for_update(dir.prefix()).position(7), 5);
}

// Slots 12 and 13 stand for the two presses and slots 14 to 25 for operations 1 to 12. Press 3
// gives 11 + 3 = 14, and operation 24 gives 21 + 24 = 45. An unused entry, or an operation number
// above 24, gives 0, meaning no cost centre.
TEST(PartCostCenters, SlotsCountPressesAndBinderyOperationsOfThePart) {
  PartCostCenters part;
  part.first_press = 3;
  part.second_press = 0;
  part.operation[1] = 2;
  part.operation[2] = 0;
  part.operation[12] = 24;
  part.operation[3] = 25;  // no such operation
  struct Case {
    int slot;
    int cost_center;
  };
  const Case cases[] = {{1, 1}, {11, 11}, {12, 14}, {13, 0}, {14, 23}, {15, 0},
                        {16, 0}, {25, 45}, {26, 0}, {29, 51}};
  for (const Case& c : cases) EXPECT_EQ(slot_cost_center(c.slot, part), c.cost_center) << c.slot;
}

// The zero in second place must stay there: operations keep their entry numbers and are not moved
// up to close gaps. The list counts from 0 and the result from 1, hence s - 1 in the comparison.
TEST(PartCostCenters, ReadsPressesAndTheOperationNumbersOfBothBinderyRecords) {
  RecordsTempDir dir;
  testing::TestJobPart part;
  part.first_press = 2;
  part.second_press = 4;
  part.operations = {5, 0, 7, 1, 2, 3, 4, 9, 10, 11, 12, 24};
  testing::write_test_job_file(dir.file("JBFILE.EST"), {part});
  RecordFile file;
  file.open(dir.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  const PartCostCenters read = read_part_cost_centers(file, 2);
  EXPECT_EQ(read.first_press, 2);
  EXPECT_EQ(read.second_press, 4);
  for (int s = 1; s <= 12; ++s) EXPECT_EQ(read.operation[s], part.operations[s - 1]) << s;
}

}  // namespace
}  // namespace shop
