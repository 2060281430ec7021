#pragma once
// The job costing program's tables for the job part being costed: its 29 costing lines, the
// values of the part kept beside them, and the quantities the posting gathers from the daily
// entries.
//
// Costing lines, numbered like the slots of the hours record with three more for the
// miscellaneous classes; the rate index of a line (costing_rates.h) selects its rates:
//   1-11   preparation cost centres 1-11                 rate index = the line number
//   12     the part's first press (none when 0)          press + 11; also the paper line
//   13     the part's second press (none when 0)         press + 11; also the inks line
//   14-25  bindery slots 1-12 (none when the slot's operation is 0)   operation + 21
//   26     outside work (class "O", item 161)            48
//   27     extra charges (class "E", item 160)           49
//   28     delivery (class "D", item 162)                50
//   29     step and repeat (hours slot 29, code 1046)    51
//
// A line holds its hours (lines 1-25 and 29, from the hours record), its estimated and actual
// material amounts, the carried amount of record +12 (1-25), and its cost and price. The
// posting (posting.h) fills the actual materials and the cost of the hours entries; the pricing
// that follows turns each line into its cost and price with the rates, and the write-back
// stores the lines in records +10 to +12.
#include <array>
#include <cstdint>
#include <string>

#include "common/records/bindery_records.h"
#include "common/records/job_group.h"
#include "common/records/job_part_key.h"
#include "common/records/operation_code.h"

namespace shop::korvine {

// The records of a job group that the costing reads (and its write-back writes): +0, +3, +4,
// +6, +10, +11 and +12, each through its own table.
constexpr auto kCostingGroupRecords = [] {
  namespace g = group_record;
  using G = JobGroup;
  return group_table<G>(
      member_record(g::kHeader, &G::header, kJobHeaderTable),
      member_record(g::kBinderyFirst, &G::bindery, kBinderySlotsTable),
      member_record(g::kBinderySecond, &G::bindery, kBinderyFlagsTable),
      member_record(g::kMiscellaneous, &G::bindery, kMiscCostsTable),
      member_record(g::kHours, &G::hours, kCostCenterHoursTable),
      member_record(g::kCostingFirst, &G::material_amounts, kMaterialAmountsTable),
      member_record(g::kCostingSecond, &G::line_prices, kLinePricesTable));
}();

namespace costing_line {
constexpr int kCount = 29;
constexpr int kLastPreparation = 11;
constexpr int kStripping = 10;  // the masks' line
constexpr int kPlates = 11;
constexpr int kFirstPress = 12;  // the paper's line as well
constexpr int kSecondPress = 13;  // the inks' line as well
constexpr int kFirstBindery = 14;  // bindery slot s is line 13 + s
constexpr int kLastBindery = 25;
constexpr int kOutsideWork = 26;
constexpr int kExtraCharges = 27;
constexpr int kDelivery = 28;
constexpr int kStepAndRepeat = 29;
constexpr int kLastWithMaterials = 28;

// The line of camera k (1-6): k + 3.
constexpr int camera_line(int camera) { return camera + 3; }
// The line of bindery slot s (1-12).
constexpr int bindery_line(int slot) { return kFirstBindery - 1 + slot; }
}  // namespace costing_line

struct CostingLine {
  float estimated_st_hours = 0;
  float estimated_ot_hours = 0;
  float to_date_st_hours = 0;
  float to_date_ot_hours = 0;
  float estimated_materials = 0;
  float actual_materials = 0;
  float carried_amount = 0;  // written back unchanged
  float line_cost = 0;
  float line_price = 0;
  friend bool operator==(const CostingLine&, const CostingLine&) = default;
};

// The chosen job part: its key and header record, the values of its header and of records
// +3, +4 and +6 that the costing uses, and its lines. Press and bindery operation numbers
// outside their ranges (1-10, 1-24) are held as 0, none.
struct CostingPart {
  JobPartKey key;
  std::int64_t header_record = 0;
  std::string customer_code;    // 9 characters
  std::string customer_name;    // 20
  std::string job_description;  // 25
  float final_quantity = 0;
  float stock_price = 0;        // per 1,000 sheets
  float stock_item_number = 0;  // of the paper inventory
  double estimated_price = 0;
  int first_press = 0;
  int second_press = 0;
  int discount_percent = 0;     // every line price is taken times discount_factor()
  int multiples = 0;
  // The operation of each bindery slot 1-12 (element s - 1); the posting may give a free slot
  // an operation for the rest of this costing, which is never written to the job file.
  std::array<int, kBinderySlotCount> operations{};
  std::array<CostingLine, costing_line::kCount + 1> lines{};  // lines 1-29; element 0 unused

  CostingLine& line(int n) { return lines.at(static_cast<std::size_t>(n)); }
  const CostingLine& line(int n) const { return lines.at(static_cast<std::size_t>(n)); }
  int& operation(int slot) { return operations.at(static_cast<std::size_t>(slot - 1)); }
  int operation(int slot) const { return operations.at(static_cast<std::size_t>(slot - 1)); }
  // 1 - discount / 100.
  float discount_factor() const { return 1.0f - static_cast<float>(discount_percent) / 100.0f; }
};

// What the posting gathers from the daily entries, by item. Masks and plates are whole numbers
// of 2-byte integers in the shop's tables; the other quantities singles.
struct PostingQuantities {
  std::array<float, material_item::kCameraLast + 1> camera_items{};  // items 1-108
  std::array<int, material_item::kMaskLast - material_item::kMaskFirst + 1> masks{};  // 109-116
  std::array<int, material_item::kPlateLast - material_item::kPlateFirst + 1> plates{};  // 117-122
  std::array<float, material_item::kMaskMaterialLast - material_item::kMaskMaterialFirst + 1>
      mask_materials{};  // items 136-159
  float billed_sheets = 0;
  float unbilled_sheets = 0;  // paper used but not billed (a code 163 with a fraction)

  float& camera_item(int item) { return camera_items.at(static_cast<std::size_t>(item)); }
  int& mask(int item) { return masks.at(static_cast<std::size_t>(item - material_item::kMaskFirst)); }
  int& plate(int item) { return plates.at(static_cast<std::size_t>(item - material_item::kPlateFirst)); }
  float& mask_material(int item) {
    return mask_materials.at(static_cast<std::size_t>(item - material_item::kMaskMaterialFirst));
  }
  friend bool operator==(const PostingQuantities&, const PostingQuantities&) = default;
};

// Clears the posting quantities and the actual materials of lines 1-28 (at every job prompt).
void clear_cost_tables(CostingPart& part, PostingQuantities& quantities);

// The part as the costing takes it from its job group (records +0, +3, +4, +6, +10, +11 and
// +12): the header's values, the bindery operations, the hours of lines 1-25 and 29, the
// estimated and actual materials of lines 1-25 (record +11) and their carried amounts (+12).
// Lines 26-28 get their estimated materials from the miscellaneous lines: each line's charge,
// times the part's multiples unless its multiples flag (38-44) is set, added to the line of its
// class ("O", "E", "D"; any other class adds nothing); their actual materials start at 0.
CostingPart costing_part_from_group(const JobGroup& group, JobPartKey key, std::int64_t header_record);

// Reads the records of the group whose header record is R and makes the part of it.
CostingPart load_job_block(RecordFile& job_file, std::int64_t header_record, JobPartKey key);

}  // namespace shop::korvine
