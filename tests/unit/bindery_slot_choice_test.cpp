// Which slot an operation goes into, when a slot is free again, and how typed numbers are read.
#include <gtest/gtest.h>

#include "estimating/bindery/entry_value.h"
#include "estimating/bindery/slot_choice.h"

namespace shop::bindery {
namespace {

// The position in the list is the slot number, counted from 1, and a 0 leaves that slot free.
BinderyPart part_with_operations(std::initializer_list<int> operations) {
  BinderyPart part;
  int s = 1;
  for (int op : operations) {
    part.slot(s).operation = op;
    part.slot(s).counts = {1, 0, 0};
    ++s;
  }
  return part;
}

TEST(SlotChoice, AnOperationAlreadyInASlotOpensThatSlot) {
  BinderyPart part = part_with_operations({4, 0, 9});
  // Slot 2 is free, yet the answer is 3: the search for the operation has to cover the slots after
  // a free one before that free one may be taken.
  EXPECT_EQ(choose_slot(part, 9), 3);
  EXPECT_EQ(part.slot(2).operation, 0) << "the free slot before it is not taken";
}

TEST(SlotChoice, ANewOperationTakesTheFirstFreeSlotWithAClearFlag) {
  BinderyPart part = part_with_operations({4, 0, 9});
  // Slot n has flag 25 + n, so these two calls set flags 27 and 28, which are read by number
  // below.
  part.set_flag(multiples_flags::bindery_slot_flag(2), true);  // left by the slot's last operation
  part.set_flag(multiples_flags::bindery_slot_flag(3), true);
  EXPECT_EQ(choose_slot(part, 17), 2);
  EXPECT_EQ(part.slot(2).operation, 17);
  EXPECT_FALSE(part.flag(27));
  EXPECT_TRUE(part.flag(28)) << "an operation opened again keeps its own flag";
  EXPECT_EQ(choose_slot(part, 9), 3);
  EXPECT_TRUE(part.flag(28));
}

TEST(SlotChoice, AFreedSlotIsTakenAgainBeforeLaterOnes) {
  BinderyPart part = part_with_operations({4, 5, 6});
  // The counts go to zero first because close_slot leaves a slot that still has a count as it is.
  part.slot(1).counts = {0, 0, 0};
  close_slot(part, 1);
  EXPECT_EQ(choose_slot(part, 5), 2);
  EXPECT_EQ(choose_slot(part, 4), 1) << "operation 4 comes back in the slot it left";
}

TEST(SlotChoice, TwelveOtherOperationsLeaveNoSlot) {
  BinderyPart part = part_with_operations({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  // The copy shows that a refused choice changes nothing in the part, neither slots nor flags.
  const BinderyPart before = part;
  EXPECT_EQ(choose_slot(part, 13), std::nullopt);
  EXPECT_EQ(part, before);
  EXPECT_EQ(choose_slot(part, 12), 12);
}

TEST(SlotClose, ASlotWithoutCountsIsFreedItsFlagKept) {
  BinderyPart part = part_with_operations({7});
  BinderySlot& slot = part.slot(1);
  slot.counts = {0, 0, 0};
  // Fields are given values other than those of a free slot, so that one left behind by close_slot
  // breaks the comparison below.
  slot.quantities = {5000, 100, 0};
  slot.spoilage = 3;
  slot.sheets_per_unit = 4;
  slot.length_edge = 11;
  slot.difficulty = 0.5;
  part.set_flag(26, true);
  close_slot(part, 1);
  BinderySlot freed;
  // A freed slot differs from a new BinderySlot in its difficulty, which goes back to 1.
  freed.difficulty = 1;
  EXPECT_EQ(part.slot(1), freed);
  EXPECT_TRUE(part.flag(26));
}

TEST(SlotClose, CountsThatCancelOutKeepTheSlot) {
  BinderyPart part = part_with_operations({7});
  // The sum is 2 - 2 + 0 = 0, so a test on the total would free a slot in use; the counts have to
  // be looked at one by one.
  part.slot(1).counts = {2, -2, 0};
  close_slot(part, 1);
  EXPECT_EQ(part.slot(1).operation, 7);
  EXPECT_EQ(part.slot(1).counts[1], -2);
}

struct NumberCase {
  const char* text;
  double value;
};

TEST(EntryNumber, IsTheNumberTheEntryBeginsWith) {
  // Text with no number in front gives 0, and commas are skipped. Reading stops where the number
  // can't go on, as at the second point of 1.2.3. E and D both start an exponent, so 7D-1 is 7 x
  // 0.1, but an E without digits is ignored.
  const NumberCase cases[] = {
      {"", 0},       {"X1", 0},      {"-", 0},        {"12", 12},
      {" 12", 12},   {"-3", -3},     {"+4", 4},       {".5", 0.5},
      {"2.5X", 2.5}, {"1.2.3", 1.2}, {"1,250", 1250}, {"1,000,000", 1000000},
      {"1E3", 1000}, {"2E", 2},      {"7D-1", 0.7},
  };
  for (const NumberCase& c : cases)
    EXPECT_DOUBLE_EQ(entry_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(EntryNumber, FieldFitsAfterRounding) {
  EXPECT_TRUE(fits_int16(32767));
  EXPECT_TRUE(fits_int16(32767.4));
  EXPECT_FALSE(fits_int16(32767.5));  // rounds to 32768
  EXPECT_TRUE(fits_int16(-32768));
  EXPECT_FALSE(fits_int16(-32769));
  EXPECT_FALSE(fits_int16(99999));
  EXPECT_TRUE(fits_single(9999999));
  EXPECT_FALSE(fits_single(1e39));
}

}  // namespace
}  // namespace shop::bindery
