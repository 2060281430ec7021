// The job costing's tables of a job part: what the load takes from the job group, the
// miscellaneous lines' estimated amounts, and what the job prompt clears.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/records/job_group.h"
#include "common/records/record_file.h"
#include "jobs/korvine/costing_tables.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::korvine {
namespace {

namespace line = costing_line;

// Only the class and the charge are set here; any other field of the line keeps its default.
MiscCostLine misc(char line_class, double charge) {
  MiscCostLine l;
  l.line_class = line_class;
  l.charge = charge;
  return l;
}

// The groups are built in memory and handed straight to costing_part_from_group, so this test
// covers the arithmetic without any record file.
TEST(CostingTables, MiscellaneousLinesAreChargedOncePerMultipleUnlessFlagged) {
  struct Case {
    int multiples;
    bool flagged;  // the line's multiples flag: its charge is for all multiples together
    float outside_work;
  };
  // An unflagged charge is multiplied by the multiples, so 50 becomes 100 for two and 150 for
  // three. With the flag set, 50 stays 50 even at two multiples.
  for (const Case c : {Case{2, false, 100}, Case{2, true, 50}, Case{1, false, 50}, Case{3, false, 150}}) {
    JobGroup group;
    group.header.multiples = c.multiples;
    group.bindery.line(1) = misc('O', 50);
    group.bindery.set_flag(multiples_flags::misc_line_flag(1), c.flagged);
    const CostingPart part = costing_part_from_group(group, JobPartKey{10}, 2);
    EXPECT_FLOAT_EQ(part.line(line::kOutsideWork).estimated_materials, c.outside_work) << c.multiples;
  }

  // The second group mixes classes at two multiples. Class E gives 10 * 2 plus the flagged 1,
  // which is 21; class D gives 7.5 * 2 = 15; class O is flagged and stays 4. The 1000 of class N
  // must turn up in none of these sums.
  JobGroup group;
  group.header.multiples = 2;
  group.bindery.line(1) = misc('E', 10);
  group.bindery.line(2) = misc('D', 7.5);
  group.bindery.line(3) = misc('E', 1);
  group.bindery.line(4) = misc('N', 1000);  // a cleared line
  group.bindery.line(7) = misc('O', 4);
  group.bindery.set_flag(multiples_flags::misc_line_flag(3), true);
  group.bindery.set_flag(multiples_flags::misc_line_flag(7), true);
  // The stored amounts count from 0 and the part's lines from 1, hence the 25 - 1. The first value
  // of the pair is the estimate, the second the actual amount.
  group.material_amounts.lines[25 - 1] = {3, 4};
  const CostingPart part = costing_part_from_group(group, JobPartKey{10}, 2);
  EXPECT_FLOAT_EQ(part.line(line::kOutsideWork).estimated_materials, 4);
  EXPECT_FLOAT_EQ(part.line(line::kExtraCharges).estimated_materials, 21);
  EXPECT_FLOAT_EQ(part.line(line::kDelivery).estimated_materials, 15);
  // The miscellaneous lines supply estimates only, so the load must leave the actual materials of
  // these lines at 0.
  for (int n = line::kOutsideWork; n <= line::kDelivery; ++n) EXPECT_EQ(part.line(n).actual_materials, 0);
  EXPECT_FLOAT_EQ(part.line(25).estimated_materials, 3);
}

// The group is saved at record 15 and loaded from the same record, so the test checks the whole
// path through the file. Most values differ from one another, so a field taken from the wrong
// place shows.
TEST(CostingTables, TheLoadTakesTheGroupsRecordsAtTheirOffsets) {
  testing::RecordsTempDir dir;
  JobGroup group;
  JobHeaderRecord& h = group.header;
  h.status = 'B';
  h.customer_code = "CORNER";
  h.customer_name = "CORNERSTONE CHURCH";
  h.job_description = "PROGRAM TEXT 24 PAGES";
  h.job_number = 26087;
  h.final_quantity = 1500;
  h.stock_price = 42.5;
  h.stock_item_number = 1234;
  h.estimated_price = 2118.4;
  h.first_press = 2;
  h.second_press = 11;  // no such press: none
  h.reduction_percent = 10;
  h.multiples = 1;
  group.bindery.slot(1).operation = 2;
  // Operation 24 in slot 12 is kept while 25 here loads as 0, which pins the upper limit from both
  // sides.
  group.bindery.slot(9).operation = 25;  // no such operation: none
  group.bindery.slot(12).operation = 24;
  group.hours.slots[12] = {6, 2, 3, 0.5f};
  group.hours.slots[29] = {0.5f, 0, 0.25f, 0};
  group.hours.slots[25] = {-1.5f, 0, 1.5f, 0};
  group.material_amounts.lines[0] = {12.5, 11};
  group.material_amounts.lines[24] = {80, 75.25};
  group.line_prices.lines[3] = {44, 999};

  RecordFile file;
  file.open(dir.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  kJobGroupRecords.save(file, 15, group);
  const CostingPart part = load_job_block(file, 15, JobPartKey{260871});

  EXPECT_EQ(part.key, JobPartKey{260871});
  EXPECT_EQ(part.header_record, 15);
  // Texts come back blank-padded to their field widths, here 9, 20 and 25 characters, so code
  // comparing them must expect the trailing blanks.
  EXPECT_EQ(part.customer_code, "CORNER   ");
  EXPECT_EQ(part.customer_name, "CORNERSTONE CHURCH  ");
  EXPECT_EQ(part.job_description, "PROGRAM TEXT 24 PAGES    ");
  EXPECT_FLOAT_EQ(part.final_quantity, 1500);
  EXPECT_FLOAT_EQ(part.stock_price, 42.5f);
  EXPECT_FLOAT_EQ(part.stock_item_number, 1234);
  // This price is compared as a double, so a load that passed it through a float would fail:
  // 2118.4 has no exact float value.
  EXPECT_DOUBLE_EQ(part.estimated_price, 2118.4);
  EXPECT_EQ(part.first_press, 2);
  EXPECT_EQ(part.second_press, 0);
  EXPECT_EQ(part.discount_percent, 10);
  EXPECT_EQ(part.operation(1), 2);
  EXPECT_EQ(part.operation(9), 0);
  EXPECT_EQ(part.operation(12), 24);

  const CostingLine& press = part.line(line::kFirstPress);
  EXPECT_EQ((std::array{press.estimated_st_hours, press.estimated_ot_hours, press.to_date_st_hours,
                        press.to_date_ot_hours}),
            (std::array{6.0f, 2.0f, 3.0f, 0.5f}));
  EXPECT_FLOAT_EQ(part.line(line::kStepAndRepeat).estimated_st_hours, 0.5f);
  EXPECT_FLOAT_EQ(part.line(line::kStepAndRepeat).to_date_st_hours, 0.25f);
  EXPECT_FLOAT_EQ(part.line(25).estimated_st_hours, -1.5f);  // final
  EXPECT_FLOAT_EQ(part.line(1).estimated_materials, 12.5f);
  EXPECT_FLOAT_EQ(part.line(1).actual_materials, 11);
  EXPECT_FLOAT_EQ(part.line(25).actual_materials, 75.25f);
  EXPECT_FLOAT_EQ(part.line(4).carried_amount, 44);
  EXPECT_FLOAT_EQ(part.line(4).line_price, 0);  // prices come from the pricing only
}

// One entry of each kind of quantity is set, so comparing with a fresh PostingQuantities catches a
// kind that the clearing forgets.
TEST(CostingTables, TheJobPromptClearsQuantitiesAndActualMaterials) {
  CostingPart part;
  PostingQuantities q;
  q.camera_item(5) = 3;
  q.mask(112) = 2;
  q.plate(122) = 1;
  q.mask_material(150) = 4;
  q.unbilled_sheets = 9;
  for (int n = 1; n <= line::kCount; ++n) {
    part.line(n).actual_materials = 5;
    part.line(n).estimated_materials = 6;
  }
  clear_cost_tables(part, q);
  EXPECT_EQ(q, PostingQuantities{});
  for (int n = 1; n <= line::kLastWithMaterials; ++n) EXPECT_EQ(part.line(n).actual_materials, 0) << n;
  // Clearing stops at kLastWithMaterials. The step and repeat line lies outside that range and
  // keeps its 5, and estimates are left alone even on the cleared lines.
  EXPECT_EQ(part.line(line::kStepAndRepeat).actual_materials, 5);
  EXPECT_EQ(part.line(1).estimated_materials, 6);
}

}  // namespace
}  // namespace shop::korvine
