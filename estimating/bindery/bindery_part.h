#pragma once
// What the bindery program holds of one estimate part while it is current: the 12 bindery
// slots, the 7 miscellaneous lines, the four overtime percentages and the 50 multiples flags,
// and how each is packed into and unpacked from the 30-byte entries and the records +3, +4 and
// +6 of the part's job group (layouts in common/records/bindery_records.h).
//
// The packing here is what any program needs that reads or writes these records; it lives with
// the bindery program for now and can move beside the layouts when the job programs want it.
#include <array>
#include <string>

#include "common/records/bindery_records.h"
#include "common/records/encoding.h"

namespace shop::bindery {

// The options of a bindery operation: A, B and C.
constexpr int kOptionCount = 3;

// One bindery slot. Counts, spoilage, sheets per unit and the operation number are whole
// numbers; the difficulty is a fraction (1 = normal, stored x 100); quantities and the length
// edge keep their floating-point value.
struct BinderySlot {
  int operation = 0;                          // 1-24; 0 = a free slot
  double spoilage = 0;                        // whole percent
  std::array<double, kOptionCount> counts{};  // operations performed, per option
  std::array<double, kOptionCount> quantities{};
  double difficulty = 0;
  double sheets_per_unit = 0;
  double length_edge = 0;

  bool is_free() const { return operation == 0; }
  friend bool operator==(const BinderySlot&, const BinderySlot&) = default;
};

// One miscellaneous cost line. The class and the quantity-dependent flag are kept as the bytes
// they are (a line never entered holds zero bytes), the description as read or typed.
struct MiscCostLine {
  char line_class = 0;      // "O", "E", "D"; "N" for a cleared line
  std::string description;  // up to 20 characters
  double charge = 0;
  char quantity_dependent = 0;  // "Y" or "N"
  friend bool operator==(const MiscCostLine&, const MiscCostLine&) = default;
};

struct BinderyPart {
  std::array<BinderySlot, kBinderySlotCount> slots{};
  std::array<MiscCostLine, misc_costs_record::kLineCount> lines{};
  std::array<double, bindery_slots_record::kOvertimePercentageCount> overtime{};  // whole percent
  // The digit value of each multiples flag (flags 1-25 and 45-50 belong to no program here and
  // keep the value read).
  std::array<int, bindery_flags_record::kMultiplesFlagCount> flags{};

  BinderySlot& slot(int s) { return slots.at(static_cast<std::size_t>(s - 1)); }
  const BinderySlot& slot(int s) const { return slots.at(static_cast<std::size_t>(s - 1)); }
  MiscCostLine& line(int k) { return lines.at(static_cast<std::size_t>(k - 1)); }
  const MiscCostLine& line(int k) const { return lines.at(static_cast<std::size_t>(k - 1)); }
  // Flag k (1-50) is set when its digit is not 0; setting stores 1, clearing 0.
  bool flag(int k) const { return flags.at(static_cast<std::size_t>(k - 1)) != 0; }
  void set_flag(int k, bool on) { flags.at(static_cast<std::size_t>(k - 1)) = on ? 1 : 0; }

  friend bool operator==(const BinderyPart&, const BinderyPart&) = default;
};

// One slot into its 30 bytes: counts, spoilage, sheets per unit and operation rounded to whole
// numbers, the difficulty x 100 rounded. err::kOverflow when a value does not fit its field.
void pack_bindery_slot(ByteSpan entry, const BinderySlot& slot);
// Back from its 30 bytes; the difficulty is divided by 100.
BinderySlot unpack_bindery_slot(ConstByteSpan entry);

// One line into its 30 bytes: class, quantity-dependent flag, charge, the reserved number as
// zero, the description blank-filled (or cut) to 20 characters.
void pack_misc_line(ByteSpan entry, const MiscCostLine& line);
// Back from its 30 bytes: the class, the flag, the charge and the description as stored.
MiscCostLine unpack_misc_line(ConstByteSpan entry);

// The 50 flags as digit characters followed by a blank (51 bytes).
void pack_multiples_flags(ByteSpan flags_and_blank,
                          const std::array<int, bindery_flags_record::kMultiplesFlagCount>& flags);
// The digit value of each of the 50 bytes; a byte that is not a digit counts as 0.
std::array<int, bindery_flags_record::kMultiplesFlagCount> unpack_multiples_flags(
    ConstByteSpan flags);

// Whole records (220 bytes). Packing sets only the bytes the bindery program owns; the others
// keep what the buffer held.
//   +3: slots 1-7 and the overtime percentages.
void pack_bindery_slots_record(ByteSpan record, const BinderyPart& part);
//   +4: the flags with their blank, and slots 8-12.
void pack_bindery_flags_record(ByteSpan record, const BinderyPart& part);
//   +6: the seven lines.
void pack_misc_costs_record(ByteSpan record, const BinderyPart& part);
// Unpacking fills the part's values from each record in turn.
void unpack_bindery_slots_record(ConstByteSpan record, BinderyPart& part);
void unpack_bindery_flags_record(ConstByteSpan record, BinderyPart& part);
void unpack_misc_costs_record(ConstByteSpan record, BinderyPart& part);

}  // namespace shop::bindery
