#include "jobs/hours/cost_center_hours_record.h"

#include <array>

#include "common/error/shop_error.h"
#include "common/records/encoding.h"

namespace shop {

namespace {

using hours_record::Value;

constexpr std::array<Value, 4> kValues = {Value::kEstimatedStraight, Value::kEstimatedOvertime,
                                          Value::kToDateStraight, Value::kToDateOvertime};

std::span<const std::uint8_t> bytes_of(std::span<const std::uint8_t> record, Field field) {
  return record.subspan(field.offset, field.width);
}

std::span<std::uint8_t> bytes_of(std::span<std::uint8_t> record, Field field) {
  return record.subspan(field.offset, field.width);
}

float& value_of(SlotHours& slot, Value value) {
  switch (value) {
    case Value::kEstimatedStraight: return slot.estimated_straight;
    case Value::kEstimatedOvertime: return slot.estimated_overtime;
    case Value::kToDateStraight: return slot.to_date_straight;
    case Value::kToDateOvertime: break;
  }
  return slot.to_date_overtime;
}

// Hours x 100 as the shop's programs work it out, in single precision, where the hours are
// held. A typed half such as 2.675 comes out as exactly 267.5 there and goes to the even
// neighbour, 268; the product of the binary value in double (267.4999...) would go down to 267.
double hundredths_of(float hours) {
  const float hundredths = hours * 100.0f;
  return hundredths;
}

void require_whole_record(std::size_t size) {
  if (size < kJobFileRecordLength) {
    throw ShopError(err::kIllegalFunctionCall, "hours record shorter than 220 bytes");
  }
}

}  // namespace

HoursSlots decode_hours_record(std::span<const std::uint8_t> record) {
  require_whole_record(record.size());
  HoursSlots slots{};
  for (int slot : hours_record::kStoredSlots) {
    for (Value value : kValues) {
      const std::int16_t stored = decode_int16(bytes_of(record, hours_record::value_field(slot, value)));
      value_of(slots[slot], value) = static_cast<float>(stored) / 100.0f;
    }
  }
  return slots;
}

double hours_in_hundredths(double hours) {
  return round_half_even(hundredths_of(static_cast<float>(hours)));
}

bool hours_fit_record(double hours) {
  const double hundredths = hours_in_hundredths(hours);
  return hundredths >= -32768.0 && hundredths <= 32767.0;
}

void encode_hours_record(const HoursSlots& slots, std::span<std::uint8_t> record) {
  require_whole_record(record.size());
  // All values are turned into hundredths first, so that one that does not fit leaves the
  // record as it was.
  std::array<std::array<std::int16_t, 4>, hours_record::kHighestSlot + 1> stored{};
  for (int slot : hours_record::kStoredSlots) {
    SlotHours hours = slots[slot];
    for (Value value : kValues) {
      stored[slot][static_cast<int>(value)] = to_int16(hundredths_of(value_of(hours, value)));
    }
  }
  for (int slot : hours_record::kStoredSlots) {
    for (Value value : kValues) {
      encode_int16(bytes_of(record, hours_record::value_field(slot, value)),
                   stored[slot][static_cast<int>(value)]);
    }
  }
}

}  // namespace shop
