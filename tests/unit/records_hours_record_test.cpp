// The hours record of a job part: where each slot lies, how hours become hundredths and back,
// and what a save through each of its two tables leaves alone.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "common/error/shop_error.h"
#include "common/records/encoding.h"
#include "common/records/hours_record.h"

namespace shop {
namespace {

using Record = std::array<std::uint8_t, 220>;
using hours_record::Value;

std::int16_t stored(const Record& record, int slot, Value value) {
  const Field f = hours_record::value_field(slot, value);
  return decode_int16(std::span<const std::uint8_t>(record).subspan(f.offset, f.width));
}

TEST(HoursRecord, SlotsLieInTheirOwnEightBytesAndSlot29AfterTheCostingFigures) {
  EXPECT_EQ(hours_record::slot_field(1), (Field{0, 8}));
  EXPECT_EQ(hours_record::slot_field(25), (Field{192, 8}));
  EXPECT_EQ(hours_record::slot_field(29), (Field{212, 8}));
  EXPECT_EQ(hours_record::value_field(29, Value::kToDateOvertime), (Field{218, 2}));
  EXPECT_FALSE(hours_record::is_stored_slot(26));
  EXPECT_FALSE(hours_record::is_stored_slot(28));
}

TEST(HoursRecord, StoresWholeHundredthsAndReadsThemBack) {
  struct Case {
    SlotHours hours;
    std::array<std::int16_t, 4> stored;
    SlotHours read_back;
  };
  const Case cases[] = {
      {{12.50f, 2.25f, 3.00f, 0}, {1250, 225, 300, 0}, {12.50f, 2.25f, 3.00f, 0}},
      {{-12.50f, -2.25f, 3.00f, 0}, {-1250, -225, 300, 0}, {-12.50f, -2.25f, 3.00f, 0}},  // final
      {{0.125f, 0.375f, 327.67f, -327.68f}, {12, 38, 32767, -32768}, {0.12f, 0.38f, 327.67f, -327.68f}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      // Typed halves whose binary value lies just below the half still go to the even neighbour.
      {{2.675f, 12.345f, 0.245f, 327.665f}, {268, 1234, 24, 32766}, {2.68f, 12.34f, 0.24f, 327.66f}},
  };
  for (int slot : {1, 14, 25, 29}) {
    for (const Case& c : cases) {
      Record record{};
      HoursSlots slots{};
      slots[slot] = c.hours;
      kHoursSlotsTable.save(slots, record);
      EXPECT_EQ(stored(record, slot, Value::kEstimatedStraight), c.stored[0]) << slot;
      EXPECT_EQ(stored(record, slot, Value::kEstimatedOvertime), c.stored[1]) << slot;
      EXPECT_EQ(stored(record, slot, Value::kToDateStraight), c.stored[2]) << slot;
      EXPECT_EQ(stored(record, slot, Value::kToDateOvertime), c.stored[3]) << slot;
      const HoursSlots back = kHoursSlotsTable.load(record);
      EXPECT_EQ(back[slot], c.read_back) << slot;
      EXPECT_EQ(back[slot].is_final(), c.hours.estimated_straight < 0) << slot;
    }
  }
}

TEST(HoursRecord, KeepsTheCostingFiguresAndChangesNothingWhenAValueDoesNotFit) {
  Record record;
  record.fill(0x77);
  HoursSlots slots{};
  slots[3] = {1, 2, 3, 4};
  slots[29] = {5, 6, 7, 8};
  kHoursSlotsTable.save(slots, record);
  for (std::size_t i = 200; i < 212; ++i) EXPECT_EQ(record[i], 0x77) << i;
  EXPECT_EQ(stored(record, 29, Value::kToDateOvertime), 800);

  const Record before = record;
  slots[29].to_date_straight = 327.68f;
  slots[1].to_date_straight = 1;  // a slot before the one that fails
  try {
    kHoursSlotsTable.save(slots, record);
    FAIL() << "327.68 hours fitted";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kOverflow);
  }
  EXPECT_EQ(record, before);
}

TEST(HoursRecord, ARecordOfZeroBytesHasNoHoursAndNothingFinal) {
  const HoursSlots slots = kHoursSlotsTable.load(Record{});
  for (const SlotHours& s : slots) {
    EXPECT_EQ(s, SlotHours{});
    EXPECT_FALSE(s.is_final());
  }
}

// The costing program's write-back: the slots and its three actual figures in bytes 200-211.
TEST(HoursRecord, TheWholeRecordCarriesTheCostingFigures) {
  Record record;
  record.fill(0x77);
  CostCenterHoursRecord hours;
  hours.slots[11] = {3, 0, 1.5f, 0};
  hours.outside_work_actual = 310;
  hours.extra_charges_actual = 125.5;
  hours.delivery_actual = 45.25;
  kCostCenterHoursTable.save(hours, record);
  const std::vector<std::uint8_t> figures(record.begin() + 200, record.begin() + 212);
  EXPECT_EQ(figures, (std::vector<std::uint8_t>{0x00, 0x00, 0x9B, 0x43, 0x00, 0x00, 0xFB, 0x42,
                                                0x00, 0x00, 0x35, 0x42}));
  EXPECT_EQ(stored(record, 11, Value::kEstimatedStraight), 300);
  EXPECT_EQ(kCostCenterHoursTable.load(record), hours);
  // The hours programs' table reads the same slots and never the figures.
  EXPECT_EQ(kHoursSlotsTable.load(record), hours.slots);
}

}  // namespace
}  // namespace shop
