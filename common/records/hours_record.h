#pragma once
// CostCenterHoursRecord: record +10 of a job group. For each cost-centre slot of the part it
// holds the estimated straight time (S.T.) and overtime (O.T.) and the S.T. and O.T. worked to
// date, each a 2-byte integer of whole hundredths of an hour (-327.68 to 327.67 hours), worked
// out in single precision as the job programs hold their hours (HoursField, typed_field.h).
//
//   bytes 0-199    slots 1 to 25, 8 bytes each (slot k at 8(k - 1))
//   bytes 200-211  three singles of the job costing: its actual outside work, extra charges and
//                  delivery; the hours programs neither read nor change them
//   bytes 212-219  slot 29, step and repeat
// There are no slots 26 to 28.
//
// A slot is final when its estimated S.T. is negative; the estimates themselves are the
// absolute values. A slot whose estimated S.T. is 0 cannot carry the mark.
//
// Two tables: kHoursSlotsTable binds the slots alone (what the actual-hours program writes, so
// the costing figures are never touched), kCostCenterHoursTable the whole record (the costing
// program's write-back).
#include <array>
#include <cstddef>

#include "common/records/job_file_record.h"
#include "common/records/record_table.h"

namespace shop {

namespace hours_record {
constexpr int kRecordOffset = group_record::kHours;
constexpr int kLastSlotOfFirstBlock = 25;
constexpr int kStepAndRepeatSlot = 29;
constexpr int kHighestSlot = 29;
constexpr std::size_t kSlotWidth = 8;
constexpr std::size_t kStepAndRepeatOffset = 212;

constexpr Field kCostingFigures{200, 12};
constexpr SingleField kOutsideWorkActual{200};
constexpr SingleField kExtraChargesActual{204};
constexpr SingleField kDeliveryActual{208};

// The four values of a slot, in the order they are stored.
enum class Value { kEstimatedStraight = 0, kEstimatedOvertime = 1, kToDateStraight = 2, kToDateOvertime = 3 };

// Slots 1-25 and 29 are stored; 26-28 do not exist.
constexpr bool is_stored_slot(int slot) {
  return (slot >= 1 && slot <= kLastSlotOfFirstBlock) || slot == kStepAndRepeatSlot;
}

// The slots that are stored, in record order.
constexpr std::array<int, 26> kStoredSlots = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                              14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 29};

// The 8 bytes of a stored slot.
constexpr Field slot_field(int slot) {
  return slot == kStepAndRepeatSlot ? Field{kStepAndRepeatOffset, kSlotWidth}
                                    : Field{kSlotWidth * static_cast<std::size_t>(slot - 1), kSlotWidth};
}

// One value of a stored slot, within a slot's 8 bytes and within the record.
constexpr HoursField value_in_slot(Value value) {
  return HoursField{kInt16Width * static_cast<std::size_t>(value)};
}
constexpr HoursField value_field(int slot, Value value) {
  return field_within(slot_field(slot), value_in_slot(value));
}
}  // namespace hours_record

// One slot's four values in hours, as the programs hold them (single precision).
struct SlotHours {
  float estimated_straight = 0;
  float estimated_overtime = 0;
  float to_date_straight = 0;
  float to_date_overtime = 0;

  bool is_final() const { return estimated_straight < 0; }
  bool operator==(const SlotHours&) const = default;
};

// The slots of a part indexed by slot number 1 to 29; index 0 and slots 26-28 stay 0.
using HoursSlots = std::array<SlotHours, hours_record::kHighestSlot + 1>;

// One slot over its 8 bytes.
constexpr auto kSlotHoursTable = [] {
  using hours_record::Value;
  using hours_record::value_in_slot;
  return record_table<SlotHours>(
      bind(&SlotHours::estimated_straight, value_in_slot(Value::kEstimatedStraight)),
      bind(&SlotHours::estimated_overtime, value_in_slot(Value::kEstimatedOvertime)),
      bind(&SlotHours::to_date_straight, value_in_slot(Value::kToDateStraight)),
      bind(&SlotHours::to_date_overtime, value_in_slot(Value::kToDateOvertime)));
}();

// Slots 1-25 and 29 of the record. A record of zero bytes (one past the end of the file) gives
// 0 hours everywhere, nothing final. A save checks every value before any byte changes: one
// whose hundredths fall outside -32768..32767 raises ShopError err::kOverflow (6) and the
// record is left as it was.
constexpr auto kHoursSlotsTable = record_table<HoursSlots>(
    entries(kSlotHoursTable, {.first = 1,
                              .count = hours_record::kLastSlotOfFirstBlock,
                              .stride = hours_record::kSlotWidth}),
    entries(kSlotHoursTable, {.first = hours_record::kStepAndRepeatSlot,
                              .count = 1,
                              .offset = hours_record::kStepAndRepeatOffset}));

// Whether hours fit a stored value: their hundredths (hours_in_hundredths, encoding.h) within
// -32768..32767.
inline bool hours_fit_record(float hours) {
  const double hundredths = hours_in_hundredths(hours);
  return hundredths >= -32768.0 && hundredths <= 32767.0;
}

// The whole record, as the job costing program writes it back.
struct CostCenterHoursRecord {
  HoursSlots slots{};
  double outside_work_actual = 0;
  double extra_charges_actual = 0;
  double delivery_actual = 0;

  friend bool operator==(const CostCenterHoursRecord&, const CostCenterHoursRecord&) = default;
};

constexpr auto kCostCenterHoursTable = record_table<CostCenterHoursRecord>(
    bind(&CostCenterHoursRecord::slots, kHoursSlotsTable),
    bind(&CostCenterHoursRecord::outside_work_actual, hours_record::kOutsideWorkActual),
    bind(&CostCenterHoursRecord::extra_charges_actual, hours_record::kExtraChargesActual),
    bind(&CostCenterHoursRecord::delivery_actual, hours_record::kDeliveryActual));

}  // namespace shop
