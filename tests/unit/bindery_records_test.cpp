// The bindery slots, multiples flags and miscellaneous lines as they lie in records +3, +4 and
// +6 of an estimate part, and the bindery program's saves of them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/error/shop_error.h"
#include "common/records/bindery_part.h"
#include "estimating/bindery/bindery_work_file.h"
#include "tests/unit/bindery_test_files.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::bindery {
namespace {

using testing::kFiller;

// Checks the bytes of a bindery part at two levels: single entries and flags through their field
// tables on plain vectors, then whole saves and loads through an open work file. The entry tests
// build their expected bytes with the helpers below and not with the tables, so a mistake that
// save and load share still shows. Where a vector starts out as kFiller, a byte that a save skips
// or touches wrongly stands out.
std::vector<std::uint8_t> int16_bytes(std::int16_t v) {
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF)};
}

std::vector<std::uint8_t> single_bytes(float v) {
  std::uint8_t b[4];
  std::memcpy(b, &v, 4);  // the suite's singles are little-endian IEEE, as this machine's
  return {b, b + 4};
}

void append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

// Each value fits its field exactly (0.75 is 75 hundredths, 11.5 is exact as a single), so a saved
// and reloaded slot can be compared for equality.
BinderySlot sample_slot() {
  BinderySlot slot;
  slot.counts = {2, 0, 1};
  slot.difficulty = 0.75;
  slot.quantities = {5000, 0, 2500};
  slot.sheets_per_unit = 4;
  slot.length_edge = 11.5;
  slot.spoilage = 3;
  slot.operation = 7;
  return slot;
}

TEST(BinderySlotEntry, PacksEveryFieldInPlace) {
  // The fields fill the entry without a gap: three counts and the difficulty take 8 bytes, three
  // quantities 12, sheets 2, the length edge 4, spoilage and operation 2 each, 30 in all.
  std::vector<std::uint8_t> entry(30, kFiller);
  kBinderySlotTable.save(sample_slot(), entry);

  std::vector<std::uint8_t> expected;
  append(expected, int16_bytes(2));
  append(expected, int16_bytes(0));
  append(expected, int16_bytes(1));
  append(expected, int16_bytes(75));
  append(expected, single_bytes(5000));
  append(expected, single_bytes(0));
  append(expected, single_bytes(2500));
  append(expected, int16_bytes(4));
  append(expected, single_bytes(11.5f));
  append(expected, int16_bytes(3));
  append(expected, int16_bytes(7));
  EXPECT_EQ(entry, expected);

  EXPECT_EQ(kBinderySlotTable.load(entry), sample_slot());
}

TEST(BinderySlotEntry, RoundsWholeFieldsAndKeepsQuantities) {
  BinderySlot slot;
  slot.counts = {2.5, 3.5, -1.4};  // halves go to the even neighbour
  slot.difficulty = 0.555;         // x 100 = 55.5 -> 56
  slot.quantities = {1234.5, 0, 0};
  slot.operation = 24;
  std::vector<std::uint8_t> entry(30, 0);
  kBinderySlotTable.save(slot, entry);
  const BinderySlot back = kBinderySlotTable.load(entry);
  EXPECT_EQ(back.counts[0], 2);
  EXPECT_EQ(back.counts[1], 4);
  EXPECT_EQ(back.counts[2], -1);
  EXPECT_DOUBLE_EQ(back.difficulty, 0.56);
  EXPECT_EQ(back.quantities[0], 1234.5);
  EXPECT_EQ(back.operation, 24);
}

TEST(BinderySlotEntry, AValueBeyondItsFieldIsAnOverflowNotAWrap) {
  BinderySlot slot;
  // The largest signed 16-bit value is 32767; cut to two bytes, 40000 would read back as -25536.
  slot.sheets_per_unit = 40000;
  slot.operation = 5;  // before the field that does not fit
  std::vector<std::uint8_t> entry(30, kFiller);
  try {
    kBinderySlotTable.save(slot, entry);
    FAIL() << "40000 sheets per unit went into a 2-byte field";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kOverflow);
  }
  // Counts and quantities lie ahead of the sheets field in the entry, so a save that wrote field
  // by field until the failure would have changed them here.
  EXPECT_EQ(entry, std::vector<std::uint8_t>(30, kFiller)) << "nothing of the slot is written";
}

TEST(MiscCostEntry, ShortDescriptionIsBlankFilledAndReservedIsZero) {
  MiscCostLine line{'E', "RUSH FEE", 125.5, 'Y'};
  std::vector<std::uint8_t> entry(30, kFiller);
  kMiscCostLineTable.save(line, entry);

  // The entry's order differs from the struct's: class, quantity flag, charge at byte 2, four zero
  // bytes at 6, description at 10 to 29.
  std::vector<std::uint8_t> expected = {'E', 'Y'};
  append(expected, single_bytes(125.5f));
  append(expected, single_bytes(0));
  for (char c : std::string("RUSH FEE")) expected.push_back(static_cast<std::uint8_t>(c));
  expected.resize(30, ' ');
  EXPECT_EQ(entry, expected);

  const MiscCostLine back = kMiscCostLineTable.load(entry);
  EXPECT_EQ(back.line_class, 'E');
  EXPECT_EQ(back.quantity_dependent, 'Y');
  EXPECT_EQ(back.charge, 125.5);
  // The description comes back at its full 20 characters, so the loaded line does not equal the
  // one saved and is compared field by field.
  EXPECT_EQ(back.description, "RUSH FEE            ");
}

TEST(MultiplesFlags, ZeroBytesAndNonDigitsComeBackAsZeroDigitsKeepTheirValue) {
  std::vector<std::uint8_t> record(220, kFiller);
  // Flag n lies at byte 149 + n, so the 50 flags take bytes 150 to 199.
  std::fill(record.begin() + 150, record.begin() + 200, 0);
  record[150] = '5';  // flag 1: no program of the suite uses it; kept as read
  record[175] = '1';  // flag 26: bindery slot 1
  record[187] = 'X';  // flag 38: not a digit
  BinderyPart part = kBinderyFlagsTable.load(record);
  EXPECT_EQ(part.flags[0], 5);
  EXPECT_TRUE(part.flag(26));
  EXPECT_FALSE(part.flag(38));
  part.set_flag(44, true);

  kBinderyFlagsTable.save(part, record);
  std::string expected(50, '0');
  expected[0] = '5';
  expected[25] = '1';
  expected[43] = '1';
  // Byte 200 held filler before; the save blanks it behind the last flag.
  expected += ' ';
  EXPECT_EQ(std::string(record.begin() + 150, record.begin() + 201), expected);
  EXPECT_EQ(std::vector<std::uint8_t>(record.begin() + 201, record.end()),
            std::vector<std::uint8_t>(19, kFiller))
      << "the initials and the salesman pass through";
}

class BinderyWorkFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.file("PASSB.EST");
    // The file must exist with its parts before it is opened for update.
    testing::write_test_work_file(path_, {{"FIRST"}, {"SECOND"}}, 8);
    file_.open(path_, kJobFileRecordLength, OpenKind::Update);
  }

  static BinderyPart sample_part() {
    BinderyPart part;
    part.slot(1) = sample_slot();
    part.slot(12).operation = 3;
    part.slot(12).counts = {1, 0, 0};
    part.slot(12).quantities = {750, 0, 0};
    part.slot(12).difficulty = 1;
    part.overtime = {10, 20, 30, 40};
    part.set_flag(26, true);
    part.line(1) = {'O', "DIE CUTTING", 310, 'N'};
    part.line(7) = {'D', "TRUCK", 45.25f, 'Y'};
    return part;
  }

  // Returns a copy, so a snapshot taken before a save stays as it was when later reads refill the
  // file's buffer.
  std::vector<std::uint8_t> bytes(std::int64_t record) {
    file_.read(record);
    return {file_.buffer().begin(), file_.buffer().end()};
  }

  // Declared before file_ and so destroyed after it: the directory outlives the record file opened
  // in it.
  testing::RecordsTempDir dir_;
  std::string path_;
  RecordFile file_;
};

TEST_F(BinderyWorkFileTest, SaveWritesOnlyTheBinderyBytesOfThePart) {
  const std::vector<std::uint8_t> record1 = bytes(1);
  // Part 1's header is record 1 and part 2's is record 14, 13 records further on.
  const std::vector<std::uint8_t> header2 = bytes(14);
  const std::vector<std::uint8_t> before4 = bytes(work_file_part_record(2, 4));
  const BinderyPart part = sample_part();

  save_bindery_records(file_, 2, part);

  EXPECT_EQ(bytes(1), record1);
  EXPECT_EQ(bytes(14), header2) << "save_bindery_records leaves the header alone";

  std::vector<std::uint8_t> slots(220, 0);
  kBinderySlotsTable.save(part, slots);
  const std::vector<std::uint8_t> plus3 = bytes(work_file_part_record(2, 3));
  EXPECT_EQ(std::vector<std::uint8_t>(plus3.begin(), plus3.begin() + 218),
            std::vector<std::uint8_t>(slots.begin(), slots.begin() + 218));
  // Seven slots of 30 bytes end at 210, where the four overtime percentages follow as 2-byte
  // numbers.
  EXPECT_EQ(std::vector<std::uint8_t>(plus3.begin() + 210, plus3.begin() + 218),
            (std::vector<std::uint8_t>{10, 0, 20, 0, 30, 0, 40, 0}));

  const std::vector<std::uint8_t> plus4 = bytes(work_file_part_record(2, 4));
  std::string flags(plus4.begin() + 150, plus4.begin() + 201);
  EXPECT_EQ(flags, std::string(25, '0') + "1" + std::string(24, '0') + " ");
  EXPECT_EQ(std::vector<std::uint8_t>(plus4.begin() + 201, plus4.end()),
            std::vector<std::uint8_t>(before4.begin() + 201, before4.end()))
      << "the initials and the salesman pass through";
  // Record +4 begins with slot 8, so slot 12 starts at 4 x 30 = 120; the operation is at byte 28
  // of an entry.
  EXPECT_EQ(plus4[120 + 28], 3) << "slot 12's operation number";

  const std::vector<std::uint8_t> plus6 = bytes(work_file_part_record(2, 6));
  EXPECT_EQ(plus6[0], 'O');
  EXPECT_EQ(plus6[180], 'D');
  EXPECT_EQ(std::string(plus6.begin() + 190, plus6.begin() + 210), "TRUCK               ");

  // Records of the part the bindery program does not own are untouched.
  EXPECT_EQ(bytes(work_file_part_record(2, 5))[0], kFiller);
}

TEST_F(BinderyWorkFileTest, SaveAllMarksTheHeaderAndNumbersThePart) {
  std::vector<std::uint8_t> expected1 = bytes(1);
  expected1[0] = '*';
  expected1[218] = 1;
  expected1[219] = 0;
  const std::vector<std::uint8_t> header2 = bytes(14);

  save_all_estimate_records(file_, 1, sample_part());
  EXPECT_EQ(bytes(1), expected1) << "part 1's save overwrites the selection code with 1";
  EXPECT_EQ(bytes(14), header2) << "saving part 1 leaves part 2 alone";

  std::vector<std::uint8_t> expected14 = header2;
  // Only the mark is expected to change: header 2 already carries 2 as its code, so numbering the
  // part alters nothing.
  expected14[0] = '*';
  // Taken after part 1's save, so it already holds the mark and the code 1.
  const std::vector<std::uint8_t> record1 = bytes(1);
  save_all_estimate_records(file_, 2, sample_part());
  EXPECT_EQ(bytes(14), expected14);
  EXPECT_EQ(bytes(1), record1) << "saving part 2 leaves record 1 alone";
}

TEST_F(BinderyWorkFileTest, WhatIsSavedLoadsBack) {
  const BinderyPart part = sample_part();
  // The fixture set up parts 1 and 2 only, so the values loaded for part 3 must come from this
  // save.
  save_bindery_records(file_, 3, part);
  BinderyPart loaded;
  load_estimate_records(file_, 3, loaded);
  EXPECT_EQ(loaded.slots, part.slots);
  EXPECT_EQ(loaded.overtime, part.overtime);
  EXPECT_EQ(loaded.flags, part.flags);
  EXPECT_EQ(loaded.line(1).description, "DIE CUTTING         ");
  EXPECT_EQ(loaded.line(7).charge, 45.25);
  EXPECT_EQ(loaded.line(4).line_class, '\0') << "a line never entered keeps its zero class";
  EXPECT_EQ(loaded.line(4).description, std::string(20, ' '));
}

TEST_F(BinderyWorkFileTest, TheHeaderFieldsTheBinderyScreensShow) {
  const PartHeader header = load_part_header(file_, 2);
  EXPECT_EQ(header.description.substr(0, 6), "SECOND");
  EXPECT_EQ(header.final_quantity, 5000);
  EXPECT_EQ(header.final_size_first, 8.5);
  EXPECT_EQ(header.stock_with, 35);
  EXPECT_EQ(header.number_of_parts, 2);
  EXPECT_EQ(header.code, 2);
  // Part 1's code field doubles as the selection code, here the 8 given to the fixture, while part
  // 2's holds its part number.
  EXPECT_EQ(load_part_header(file_, 1).code, 8);
}

}  // namespace
}  // namespace shop::bindery
