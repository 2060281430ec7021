#pragma once
// What records +3, +4 and +6 of a job group hold of one part, as the programs work with it: the
// 12 bindery slots, the 7 miscellaneous lines, the four overtime percentages and the 50
// multiples flags (layouts in bindery_records.h), with one binding table per record through
// which the bindery program saves and loads them and the job programs read them.
//
//   BinderyPart part;
//   kBinderyPartRecords.load(file, header_record, part);   // records +3, +4 and +6
//   ... part.slot(3).operation ...
//
// Each table binds only the bindery program's bytes: the estimator's initials and the salesman
// in record +4 and the bytes the layouts mark "not written" keep what the record held.
#include <array>
#include <string>

#include "common/records/bindery_records.h"
#include "common/records/group_table.h"
#include "common/records/record_table.h"

namespace shop {

// The options of a bindery operation: A, B and C.
constexpr int kBinderyOptionCount = 3;

// One bindery slot. Counts, spoilage, sheets per unit and the operation number are whole
// numbers (rounded when stored); the difficulty is a fraction (1 = normal, stored x 100);
// quantities and the length edge keep their floating-point value.
struct BinderySlot {
  int operation = 0;                                 // 1-24; 0 = a free slot
  double spoilage = 0;                               // whole percent
  std::array<double, kBinderyOptionCount> counts{};  // operations performed, per option
  std::array<double, kBinderyOptionCount> quantities{};
  double difficulty = 0;
  double sheets_per_unit = 0;
  double length_edge = 0;

  bool is_free() const { return operation == 0; }
  friend bool operator==(const BinderySlot&, const BinderySlot&) = default;
};

// One miscellaneous cost line. The class and the quantity-dependent flag are kept as the bytes
// they are (a line never entered holds zero bytes), the description as read or typed.
struct MiscCostLine {
  char line_class = 0;          // "O", "E", "D"; "N" for a cleared line
  std::string description;      // up to 20 characters
  double charge = 0;
  char quantity_dependent = 0;  // "Y" or "N"
  friend bool operator==(const MiscCostLine&, const MiscCostLine&) = default;
};

struct BinderyPart {
  std::array<BinderySlot, kBinderySlotCount> slots{};
  std::array<MiscCostLine, misc_costs_record::kLineCount> lines{};
  std::array<double, bindery_slots_record::kOvertimePercentageCount> overtime{};  // whole percent
  // The digit value of each multiples flag (flags 1-25 and 45-50 belong to no program of the
  // suite and keep the value read).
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

namespace bindery_part_detail {

namespace e = bindery_slot_entry;

constexpr auto kCountOfOption = entries(e::kCountA, {.count = 3, .stride = 2});
constexpr auto kQuantityOfOption = entries(e::kQuantityA, {.count = 3, .stride = 4});

}  // namespace bindery_part_detail

// One slot over its 30-byte entry.
constexpr auto kBinderySlotTable = record_table<BinderySlot>(
    bind(&BinderySlot::counts, bindery_part_detail::kCountOfOption),
    bind(&BinderySlot::difficulty, bindery_slot_entry::kDifficulty),
    bind(&BinderySlot::quantities, bindery_part_detail::kQuantityOfOption),
    bind(&BinderySlot::sheets_per_unit, bindery_slot_entry::kSheetsPerUnit),
    bind(&BinderySlot::length_edge, bindery_slot_entry::kLengthEdge),
    bind(&BinderySlot::spoilage, bindery_slot_entry::kSpoilage),
    bind(&BinderySlot::operation, bindery_slot_entry::kOperationNumber));

// One line over its 30-byte entry; the reserved number is written as zero.
constexpr auto kMiscCostLineTable = record_table<MiscCostLine>(
    bind(&MiscCostLine::line_class, misc_cost_entry::kClass),
    bind(&MiscCostLine::quantity_dependent, misc_cost_entry::kQuantityDependent),
    bind(&MiscCostLine::charge, misc_cost_entry::kCharge),
    fixed(misc_cost_entry::kReserved, 0.0),
    bind(&MiscCostLine::description, misc_cost_entry::kDescription));

// Record +3: slots 1-7 and the overtime percentages.
constexpr auto kBinderySlotsTable = record_table<BinderyPart>(
    bind(&BinderyPart::slots,
         entries(kBinderySlotTable, {.count = kBinderySlotsInFirstRecord,
                                     .stride = bindery_slot_entry::kWidth})),
    bind(&BinderyPart::overtime,
         entries(bindery_slots_record::overtime_percentage(1),
                 {.count = bindery_slots_record::kOvertimePercentageCount, .stride = kInt16Width})));

// Record +4: the flags with their blank, and slots 8-12.
constexpr auto kBinderyFlagsTable = record_table<BinderyPart>(
    bind(&BinderyPart::flags, entries(bindery_flags_record::multiples_flag(1),
                                      {.count = bindery_flags_record::kMultiplesFlagCount,
                                       .stride = 1})),
    fixed(bindery_flags_record::kFlagsBlank, ' '),
    bind(&BinderyPart::slots,
         entries(kBinderySlotTable,
                 {.first = kBinderySlotsInFirstRecord,
                  .count = kBinderySlotCount - kBinderySlotsInFirstRecord,
                  .stride = bindery_slot_entry::kWidth})));

// Record +6: the seven lines.
constexpr auto kMiscCostsTable = record_table<BinderyPart>(bind(
    &BinderyPart::lines,
    entries(kMiscCostLineTable,
            {.count = misc_costs_record::kLineCount, .stride = misc_cost_entry::kWidth})));

// The three records together.
constexpr auto kBinderyPartRecords =
    group_table<BinderyPart>(in_record(group_record::kBinderyFirst, kBinderySlotsTable),
                             in_record(group_record::kBinderySecond, kBinderyFlagsTable),
                             in_record(group_record::kMiscellaneous, kMiscCostsTable));

}  // namespace shop
