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

bool hours_fit_record(double hours) {
  const double hundredths = scale_and_round(hours, 100.0);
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
      stored[slot][static_cast<int>(value)] = to_int16(scale_and_round(value_of(hours, value), 100.0));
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
