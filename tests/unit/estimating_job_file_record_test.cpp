// The job group arithmetic and the header layout that every program shares.
#include <gtest/gtest.h>

#include <vector>

#include "common/records/job_file_record.h"

namespace shop {
namespace {

TEST(JobGroups, WorkFilePartsAndGroupRecords) {
  struct Case { int part; int offset; std::int64_t record; };
  // A part takes 13 records, so the record is (part - 1) * 13 + 1 + offset, with offsets 0 to 12.
  // Part 2 at offset 8 is 13 + 1 + 8 = 22.
  const Case cases[] = {{1, 0, 1}, {1, 4, 5}, {1, 12, 13}, {2, 0, 14}, {2, 8, 22},
                        {3, 0, 27}, {3, 12, 39}};
  for (const Case& c : cases) {
    EXPECT_EQ(work_file_part_record(c.part, c.offset), c.record) << c.part << "+" << c.offset;
  }
  EXPECT_EQ(kWorkFileRecordsInUse, 39);
  // Here record 1 stands before the groups, so group n begins at 2 + (n - 1) * size: 2 + 2 * 13 =
  // 28 for the third job group, 2 + 10 = 12 for the second quote group.
  EXPECT_EQ(group_first_record(1, kJobGroupSize), 2);
  EXPECT_EQ(group_first_record(3, kJobGroupSize), 28);
  EXPECT_EQ(group_first_record(2, kQuoteGroupSize), 12);
}

TEST(JobGroups, WalkFromRecordTwoUpToTheCount) {
  EXPECT_TRUE(group_first_records(0, kJobGroupSize).empty());
  EXPECT_TRUE(group_first_records(1, kJobGroupSize).empty());
  EXPECT_EQ(group_first_records(2, kJobGroupSize), (std::vector<std::int64_t>{2}));
  // A group is listed as soon as its first record is within the count: 40 stops short of 41, while
  // 41 lists that group although its other records lie beyond the count.
  EXPECT_EQ(group_first_records(40, kJobGroupSize), (std::vector<std::int64_t>{2, 15, 28}));
  EXPECT_EQ(group_first_records(41, kJobGroupSize), (std::vector<std::int64_t>{2, 15, 28, 41}));
  EXPECT_EQ(group_first_records(21, kQuoteGroupSize), (std::vector<std::int64_t>{2, 12}));
}

TEST(JobStatus, WhichProgramsTakeWhichStatus) {
  struct Case { char status; bool actual; bool deskora; bool miranok; bool korvine; };
  // 'H' is the status that splits the programs: kMiranok and kKorvine take it, the other two do
  // not.
  const Case cases[] = {
      {'*', true, true, true, true},     {'B', true, true, true, true},
      {'S', true, true, true, true},     {'H', false, false, true, true},
      {'C', false, false, false, false}, {'I', false, false, false, false},
      {' ', false, false, false, false}, {'\0', false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(status_included_by(ProgramId::kActual, c.status), c.actual) << c.status;
    EXPECT_EQ(status_included_by(ProgramId::kDeskora, c.status), c.deskora) << c.status;
    EXPECT_EQ(status_included_by(ProgramId::kMiranok, c.status), c.miranok) << c.status;
    EXPECT_EQ(status_included_by(ProgramId::kKorvine, c.status), c.korvine) << c.status;
  }
  EXPECT_TRUE(is_empty_status(' '));
  EXPECT_TRUE(is_empty_status('\0'));
  EXPECT_FALSE(is_empty_status('*'));
}

// The header fields follow each other without a gap or an overlap and fill the 220 bytes.
TEST(JobHeader, FieldsTileTheRecord) {
  using namespace job_header;
  const Field in_order[] = {
      kStatus, kCustomerCode, kCustomerName, kCustomerExtra, kJobNumber, kQuoteNumber, kJobDate,
      kDueDate, kCompletionDate, kJobDescription, kFinalQuantity, kFinalSizeFirst,
      kFinalSizeSecond, kJobClass, kPages, kMultiples, kSignatures, kPagesPerSignature,
      kPaperGroup, kPaperSubGroup, kStockAcross, kStockWith, kStockHeight, kStockPrice,
      kStockItemNumber, kStockDescription, kCuttingMethod, kNumberOut, kNumberUp, kPressAcross,
      kPressWith, kDifficulty, kFirstPress, kSecondPress, kEstimatedPrice, kBilledPrice,
      kReductionPercent, kUnread183, kNumberOfParts, kInvoiceDescription, kPartNumber};
  // Each field must begin where the one before it ended, so the list has to stay in byte order and
  // a new field goes in at its own place.
  std::size_t expected_offset = 0;
  for (const Field& f : in_order) {
    EXPECT_EQ(f.offset, expected_offset);
    expected_offset = f.end();
  }
  EXPECT_EQ(expected_offset, kJobFileRecordLength);
  // The selection code shares the part number's bytes. In record 1 of the work file the two
  // overwrite each other: saving part 1 puts 1 over a stored code.
  EXPECT_EQ(kSelectionCode, kPartNumber);
}

}  // namespace
}  // namespace shop
