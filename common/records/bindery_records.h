#pragma once
// The three records of a job group that hold what the bindery program enters: record +3
// (BinderySlotsRecord) and record +4 (BinderyFlagsRecord) with the part's 12 bindery slots, its
// four overtime percentages and its 50 multiples flags, and record +6 (MiscCostsRecord) with its
// seven miscellaneous cost lines. The same layout serves the estimate work file (part P's
// records 13P-9, 13P-8 and 13P-6), the job file and the history file (header record R + 3, + 4,
// + 6) and the quote file.
//
// Each bindery slot is stored as a 30-byte BinderySlotEntry and each miscellaneous line as a
// 30-byte MiscCostEntry; their typed fields are given relative to the entry and placed in the
// record with bindery_slot_field() and misc_line_field(). All numbers are little-endian; the
// 4-byte floating-point numbers are the suite's singles. The bindery part as a struct, with the
// tables through which it is loaded and saved, is in bindery_part.h.
//
// An empty slot, line or flag area is all zero bytes (a new work file, or one rebuilt from
// zero-filled records): operation number 0, counts and quantities 0, class and flag byte 0.
//
// Bytes these layouts name as "not written" are kept as they were read: a writer reads the
// record, sets only its own fields and writes the whole buffer back.
#include <cstddef>

#include "common/records/field.h"
#include "common/records/job_file_record.h"
#include "common/records/typed_field.h"

namespace shop {

// ---------------------------------------------------------------------------------------------
// BinderySlotEntry: one bindery slot, 30 bytes.
namespace bindery_slot_entry {
constexpr std::size_t kWidth = 30;
constexpr Int16Field kCountA{0};             // operations of option A, a whole number
constexpr Int16Field kCountB{2};             // option B
constexpr Int16Field kCountC{4};             // option C
constexpr HundredthsField kDifficulty{6};    // extra difficulty, 1.00 = normal
constexpr SingleField kQuantityA{8};         // quantity of option A
constexpr SingleField kQuantityB{12};
constexpr SingleField kQuantityC{16};
constexpr Int16Field kSheetsPerUnit{20};
constexpr SingleField kLengthEdge{22};
constexpr Int16Field kSpoilage{26};          // whole percent
constexpr Int16Field kOperationNumber{28};   // bindery operation 1-24, 0 = free slot
}  // namespace bindery_slot_entry

// A part has 12 bindery slots: 1-7 in record +3, 8-12 in record +4. Slot s has its hours in
// slot 13 + s of the part's hours record.
constexpr int kBinderySlotCount = 12;
constexpr int kBinderySlotsInFirstRecord = 7;

// Where bindery slot s (1-12) lies: the record of the group (group_record::kBinderyFirst or
// kBinderySecond) and the slot's 30 bytes within it.
struct BinderySlotPlace {
  int record_offset;
  Field entry;
};

constexpr BinderySlotPlace bindery_slot_place(int slot) {
  if (slot <= kBinderySlotsInFirstRecord) {
    return {group_record::kBinderyFirst,
            Field{bindery_slot_entry::kWidth * static_cast<std::size_t>(slot - 1),
                  bindery_slot_entry::kWidth}};
  }
  return {group_record::kBinderySecond,
          Field{bindery_slot_entry::kWidth * static_cast<std::size_t>(slot - 8),
                bindery_slot_entry::kWidth}};
}

// A field of bindery slot s within its record (see bindery_slot_place for which record).
template <class F>
constexpr F bindery_slot_field(int slot, F member) {
  return field_within(bindery_slot_place(slot).entry, member);
}

// ---------------------------------------------------------------------------------------------
// BinderySlotsRecord: record +3 of a group (work-file record 13P-9).
namespace bindery_slots_record {
constexpr int kRecordOffset = group_record::kBinderyFirst;
constexpr Field kSlots{0, 210};                 // slots 1-7
constexpr Field kOvertimePercentages{210, 8};   // four integers, whole percent
constexpr Field kNotWritten{218, 2};            // not written by the bindery program

// The overtime percentages, by number.
constexpr int kOvertimeTypesettingLayouts = 1;  // typesetting and layouts
constexpr int kOvertimeCameraToPlates = 2;      // camera, proofs, stripping and plates
constexpr int kOvertimePressWork = 3;           // press work
constexpr int kOvertimeBindery = 4;             // bindery operations
constexpr int kOvertimePercentageCount = 4;

// Overtime percentage i (1-4): a 2-byte integer at 210 + 2(i - 1).
constexpr Int16Field overtime_percentage(int i) {
  return Int16Field{210 + 2 * static_cast<std::size_t>(i - 1)};
}
}  // namespace bindery_slots_record

// ---------------------------------------------------------------------------------------------
// BinderyFlagsRecord: record +4 of a group (work-file record 13P-8). Bytes 201-219 hold fields
// of other programs (the estimator's initials, the salesman number: bindery_second_record in
// job_file_record.h).
namespace bindery_flags_record {
constexpr int kRecordOffset = group_record::kBinderySecond;
constexpr Field kSlots{0, 150};            // slots 8-12
constexpr Field kMultiplesFlags{150, 50};  // flags 1-50, one character each
constexpr CharField kFlagsBlank{200};      // a blank, written together with the flags
constexpr Field kFlagsWithBlank{150, 51};  // the 50 flags and their blank, as they are written
constexpr Field kNotWritten{201, 19};      // not written by the bindery program

constexpr int kMultiplesFlagCount = 50;

// Multiples flag k (1-50): byte 149 + k.
constexpr DigitField multiples_flag(int k) { return DigitField{149 + static_cast<std::size_t>(k)}; }
}  // namespace bindery_flags_record

// What the multiples flags mean and how they are stored. A flag is one decimal digit
// character (a DigitField): "1" written for a set flag, "0" for a clear one. A byte read back
// counts as its digit value; a byte that is not a digit (a zero byte of a new group) counts as 0
// and so is written back as "0".
namespace multiples_flags {
constexpr char kSet = '1';
constexpr char kClear = '0';

// Flags 1-25 and 45-50 are used by no program of the suite; the bindery program writes them
// back as it read them.
constexpr int kFirstBinderySlotFlag = 26;  // 26-37: bindery slots 1-12
constexpr int kFirstMiscLineFlag = 38;     // 38-44: miscellaneous lines 1-7

// Flag of bindery slot s (1-12): set when the slot's quantities are for all multiples of the
// part combined.
constexpr int bindery_slot_flag(int slot) { return kFirstBinderySlotFlag - 1 + slot; }
// Flag of miscellaneous line k (1-7): set when the line's amount is for the sum of all multiples
// of the part; a line whose flag is clear is charged once per multiple.
constexpr int misc_line_flag(int line) { return kFirstMiscLineFlag - 1 + line; }
}  // namespace multiples_flags

// ---------------------------------------------------------------------------------------------
// MiscCostEntry: one miscellaneous cost line, 30 bytes.
namespace misc_cost_entry {
constexpr std::size_t kWidth = 30;
constexpr CharField kClass{0};               // see misc_cost_class
constexpr CharField kQuantityDependent{1};   // "Y" or "N"
constexpr SingleField kCharge{2};
constexpr SingleField kReserved{6};          // written as zero, read by no one
constexpr TextField kDescription{10, 20};    // blank-filled
}  // namespace misc_cost_entry

// The classes of a miscellaneous line. A line never entered holds what the stored record holds
// (zero bytes in a new work file).
namespace misc_cost_class {
constexpr char kOutsideWork = 'O';
constexpr char kExtraCharges = 'E';
constexpr char kDelivery = 'D';
constexpr char kCleared = 'N';  // a line cleared by a class that is none of the three
}  // namespace misc_cost_class

// The quantity-dependent flag of a miscellaneous line.
namespace misc_quantity_dependent {
constexpr char kYes = 'Y';
constexpr char kNo = 'N';
}  // namespace misc_quantity_dependent

// MiscCostsRecord: record +6 of a group (work-file record 13P-6).
namespace misc_costs_record {
constexpr int kRecordOffset = group_record::kMiscellaneous;
constexpr int kLineCount = 7;
constexpr Field kLines{0, 210};        // lines 1-7
constexpr Field kNotWritten{210, 10};  // not written by the bindery program

// Line k (1-7): 30 bytes at 30(k - 1).
constexpr Field line(int k) {
  return Field{misc_cost_entry::kWidth * static_cast<std::size_t>(k - 1), misc_cost_entry::kWidth};
}
}  // namespace misc_costs_record

// A field of miscellaneous line k within record +6.
template <class F>
constexpr F misc_line_field(int line, F member) {
  return field_within(misc_costs_record::line(line), member);
}

// The layouts fit their records.
static_assert(bindery_slot_field(7, bindery_slot_entry::kOperationNumber).end() ==
              bindery_slots_record::kOvertimePercentages.offset);
static_assert(bindery_slot_field(12, bindery_slot_entry::kOperationNumber).end() ==
              bindery_flags_record::kMultiplesFlags.offset);
static_assert(bindery_flags_record::multiples_flag(50).end() ==
              bindery_flags_record::kFlagsBlank.offset);
static_assert(misc_line_field(7, misc_cost_entry::kDescription).end() ==
              misc_costs_record::kNotWritten.offset);
static_assert(bindery_slots_record::overtime_percentage(4).end() ==
              bindery_slots_record::kNotWritten.offset);

}  // namespace shop
