#pragma once
// CostCenterHoursRecord: record +10 of a job group. For each cost-centre slot of the part it
// holds the estimated straight time (S.T.) and overtime (O.T.) and the S.T. and O.T. worked to
// date, each a 2-byte integer of whole hundredths of an hour (-327.68 to 327.67 hours).
//
//   bytes 0-199    slots 1 to 25, 8 bytes each (slot k at 8(k - 1))
//   bytes 200-211  three singles of the job costing (its actual outside work, extra charges and
//                  delivery); the hours programs neither read nor change them
//   bytes 212-219  slot 29, step and repeat
// There are no slots 26 to 28.
//
// A slot is final when its estimated S.T. is negative; the estimates themselves are the
// absolute values. A slot whose estimated S.T. is 0 cannot carry the mark.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/records/field.h"
#include "common/records/job_file_record.h"

namespace shop {

namespace hours_record {
constexpr int kRecordOffset = group_record::kHours;
constexpr int kLastSlotOfFirstBlock = 25;
constexpr int kStepAndRepeatSlot = 29;
constexpr int kHighestSlot = 29;
constexpr std::size_t kSlotWidth = 8;

constexpr Field kCostingFigures{200, 12};
constexpr Field kOutsideWorkActual{200, 4};
constexpr Field kExtraChargesActual{204, 4};
constexpr Field kDeliveryActual{208, 4};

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
  return slot == kStepAndRepeatSlot ? Field{212, kSlotWidth}
                                    : Field{kSlotWidth * static_cast<std::size_t>(slot - 1), kSlotWidth};
}

// One 2-byte value of a stored slot.
constexpr Field value_field(int slot, Value value) {
  return Field{slot_field(slot).offset + 2 * static_cast<std::size_t>(value), 2};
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

// Reads slots 1-25 and 29 from the record's bytes: each stored integer / 100. A record of zero
// bytes (one past the end of the file) gives 0 hours everywhere, nothing final.
HoursSlots decode_hours_record(std::span<const std::uint8_t> record);

// Stores slots 1-25 and 29 into the record's bytes, each value x 100 (worked out in single
// precision, as the hours are held, so that a typed 2.675 is the half 267.5) rounded to the
// nearest whole number, a half to the even neighbour: 2.675 -> 268, 0.125 -> 12. Every value is checked before any byte changes:
// one whose hundredths fall outside -32768..32767 raises ShopError err::kOverflow (6) and the
// record is left as it was. Bytes 200-211 are never touched.
void encode_hours_record(const HoursSlots& slots, std::span<std::uint8_t> record);

// The whole hundredths that hours (taken in single precision) are stored as, worked out and
// rounded as encode_hours_record does, before any range check.
double hours_in_hundredths(double hours);

// Whether hours fit a stored value: hours_in_hundredths within -32768..32767.
bool hours_fit_record(double hours);

}  // namespace shop
