/*
 * Converts a BinderyPart to and from the bytes of its three job records. The record functions walk
 * the slots or lines and hand each 30-byte entry to a slot or line function, which encodes or
 * decodes it field by field. Each piece of a buffer is cut out by at(), which refuses a field that
 * runs past the end. No state is kept between calls: a part is complete only when all three
 * records have been unpacked into it, and storing it takes all three pack calls.
 */
#include "estimating/bindery/bindery_part.h"

#include "common/error/shop_error.h"

namespace shop::bindery {

namespace {

// A field may end exactly at the end of the bytes; one byte further throws. This keeps a buffer
// that is too short from being written past its end.
ByteSpan at(ByteSpan bytes, Field field) {
  if (field.end() > bytes.size())
    throw ShopError(err::kIllegalFunctionCall, "field outside the record");
  return bytes.subspan(field.offset, field.width);
}

ConstByteSpan at(ConstByteSpan bytes, Field field) {
  if (field.end() > bytes.size())
    throw ShopError(err::kIllegalFunctionCall, "field outside the record");
  return bytes.subspan(field.offset, field.width);
}

// Index 0 is option A, 1 is B and 2 is C, the same order as counts and quantities in BinderySlot;
// the loops over the options rely on it.
constexpr std::array<Field, kOptionCount> kCountFields = {
    bindery_slot_entry::kCountA, bindery_slot_entry::kCountB, bindery_slot_entry::kCountC};
constexpr std::array<Field, kOptionCount> kQuantityFields = {
    bindery_slot_entry::kQuantityA, bindery_slot_entry::kQuantityB, bindery_slot_entry::kQuantityC};

}  // namespace

// Fields are written one after another, so an exception partway leaves the earlier ones already
// changed in the buffer.
void pack_bindery_slot(ByteSpan entry, const BinderySlot& slot) {
  namespace e = bindery_slot_entry;
  for (int o = 0; o < kOptionCount; ++o) {
    encode_int16(at(entry, kCountFields[o]), slot.counts[o]);
    encode_single(at(entry, kQuantityFields[o]), slot.quantities[o]);
  }
  // A difficulty of 0.85 is stored as 85 and comes back as 0.85. Anything finer than a hundredth
  // is lost: 0.333 is stored as 33 and returns as 0.33.
  encode_int16(at(entry, e::kDifficulty), scale_and_round(slot.difficulty, 100));
  encode_int16(at(entry, e::kSheetsPerUnit), slot.sheets_per_unit);
  encode_single(at(entry, e::kLengthEdge), slot.length_edge);
  encode_int16(at(entry, e::kSpoilage), slot.spoilage);
  encode_int16(at(entry, e::kOperationNumber), slot.operation);
}

BinderySlot unpack_bindery_slot(ConstByteSpan entry) {
  namespace e = bindery_slot_entry;
  BinderySlot slot;
  for (int o = 0; o < kOptionCount; ++o) {
    slot.counts[o] = decode_int16(at(entry, kCountFields[o]));
    slot.quantities[o] = decode_single(at(entry, kQuantityFields[o]));
  }
  // The divisor has to be a floating-point number; dividing 85 by the integer 100 would give 0.
  slot.difficulty = decode_int16(at(entry, e::kDifficulty)) / 100.0;
  slot.sheets_per_unit = decode_int16(at(entry, e::kSheetsPerUnit));
  slot.length_edge = decode_single(at(entry, e::kLengthEdge));
  slot.spoilage = decode_int16(at(entry, e::kSpoilage));
  slot.operation = decode_int16(at(entry, e::kOperationNumber));
  return slot;
}

void pack_misc_line(ByteSpan entry, const MiscCostLine& line) {
  namespace e = misc_cost_entry;
  at(entry, e::kClass)[0] = static_cast<std::uint8_t>(line.line_class);
  at(entry, e::kQuantityDependent)[0] = static_cast<std::uint8_t>(line.quantity_dependent);
  encode_single(at(entry, e::kCharge), line.charge);
  // unpack_misc_line does not read this number, so a value found in a stored record is gone once
  // the line is packed again.
  encode_single(at(entry, e::kReserved), 0);
  encode_text(at(entry, e::kDescription), line.description);
}

MiscCostLine unpack_misc_line(ConstByteSpan entry) {
  namespace e = misc_cost_entry;
  MiscCostLine line;
  line.line_class = static_cast<char>(at(entry, e::kClass)[0]);
  line.quantity_dependent = static_cast<char>(at(entry, e::kQuantityDependent)[0]);
  line.charge = decode_single(at(entry, e::kCharge));
  line.description = decode_text(at(entry, e::kDescription));
  return line;
}

void pack_multiples_flags(ByteSpan flags_and_blank,
                          const std::array<int, bindery_flags_record::kMultiplesFlagCount>& flags) {
  const std::size_t count = flags.size();
  // The size must match exactly: one byte for each flag and one for the blank that ends them.
  if (flags_and_blank.size() != count + 1) {
    throw ShopError(err::kIllegalFunctionCall, "multiples flags need 51 bytes");
  }
  for (std::size_t k = 0; k < count; ++k) {
    // Each flag has room for a single character, so a value outside 0 to 9 is stored as 0: 7
    // becomes the character 7, 12 becomes 0.
    const int digit = flags[k] >= 0 && flags[k] <= 9 ? flags[k] : 0;
    flags_and_blank[k] = static_cast<std::uint8_t>('0' + digit);
  }
  flags_and_blank[count] = ' ';
}

std::array<int, bindery_flags_record::kMultiplesFlagCount> unpack_multiples_flags(
    ConstByteSpan flags) {
  std::array<int, bindery_flags_record::kMultiplesFlagCount> values{};
  // Fewer bytes than flags is accepted here; the flags without a byte stay 0.
  for (std::size_t k = 0; k < values.size() && k < flags.size(); ++k) {
    values[k] = multiples_flags::flag_value(static_cast<char>(flags[k]));
  }
  return values;
}

void pack_bindery_slots_record(ByteSpan record, const BinderyPart& part) {
  for (int s = 1; s <= kBinderySlotsInFirstRecord; ++s) {
    // bindery_slot_place gives the entry of a slot within the record that holds it, so slot
    // numbers run on across the two records.
    pack_bindery_slot(at(record, bindery_slot_place(s).entry), part.slot(s));
  }
  for (int i = 1; i <= bindery_slots_record::kOvertimePercentageCount; ++i) {
    encode_int16(at(record, bindery_slots_record::overtime_percentage(i)),
                 part.overtime[static_cast<std::size_t>(i - 1)]);
  }
}

void pack_bindery_flags_record(ByteSpan record, const BinderyPart& part) {
  pack_multiples_flags(at(record, bindery_flags_record::kFlagsWithBlank), part.flags);
  // Starts just after the last slot of the first record, so the two loops together cover each slot
  // once.
  for (int s = kBinderySlotsInFirstRecord + 1; s <= kBinderySlotCount; ++s) {
    pack_bindery_slot(at(record, bindery_slot_place(s).entry), part.slot(s));
  }
}

void pack_misc_costs_record(ByteSpan record, const BinderyPart& part) {
  for (int k = 1; k <= misc_costs_record::kLineCount; ++k) {
    pack_misc_line(at(record, misc_costs_record::line(k)), part.line(k));
  }
}

// Only the slots and percentages of this record are replaced; the rest of the part keeps its
// values.
void unpack_bindery_slots_record(ConstByteSpan record, BinderyPart& part) {
  for (int s = 1; s <= kBinderySlotsInFirstRecord; ++s) {
    part.slot(s) = unpack_bindery_slot(at(record, bindery_slot_place(s).entry));
  }
  for (int i = 1; i <= bindery_slots_record::kOvertimePercentageCount; ++i) {
    part.overtime[static_cast<std::size_t>(i - 1)] =
        decode_int16(at(record, bindery_slots_record::overtime_percentage(i)));
  }
}

void unpack_bindery_flags_record(ConstByteSpan record, BinderyPart& part) {
  // Reading takes the flags without their closing blank, whereas packing writes both.
  part.flags = unpack_multiples_flags(at(record, bindery_flags_record::kMultiplesFlags));
  for (int s = kBinderySlotsInFirstRecord + 1; s <= kBinderySlotCount; ++s) {
    part.slot(s) = unpack_bindery_slot(at(record, bindery_slot_place(s).entry));
  }
}

void unpack_misc_costs_record(ConstByteSpan record, BinderyPart& part) {
  for (int k = 1; k <= misc_costs_record::kLineCount; ++k) {
    part.line(k) = unpack_misc_line(at(record, misc_costs_record::line(k)));
  }
}

}  // namespace shop::bindery
