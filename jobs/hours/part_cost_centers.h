#pragma once
// Which cost centre each slot of a part's hours record counts. Slots 1-11 are the preparation
// cost centres 1-11; slots 12 and 13 the part's first and second press; slots 14-25 its bindery
// slots 1-12; slot 29 step and repeat.
#include <array>
#include <cstdint>

#include "common/records/bindery_part.h"
#include "common/records/job_header_record.h"
#include "common/records/record_file.h"

namespace shop {

// The press numbers of a part's header record and the operation numbers of its 12 bindery slots
// (records +3 and +4).
struct PartCostCenters {
  int first_press = 0;
  int second_press = 0;
  std::array<int, 13> operation{};  // bindery slots 1-12; index 0 unused

  // The press of slot 12 (first) or 13 (second).
  int press_of_slot(int slot) const { return slot == 12 ? first_press : second_press; }
  // The operation number of the bindery slot behind hours slot 14-25.
  int operation_of_slot(int slot) const { return operation.at(slot - 13); }
};

// The press numbers of a header record and the operation numbers of a part's bindery slots.
PartCostCenters part_cost_centers_of(const JobHeaderRecord& header, const BinderyPart& bindery);

// Reads the press numbers from the header record and the operation numbers (bytes 28-29 of
// each bindery slot) from records +3 and +4 of the group whose header record is header_record
// (with the rest of the part's bindery records, bindery_part.h).
PartCostCenters read_part_cost_centers(RecordFile& job_file, std::int64_t header_record);

// The cost centre slot s counts for this part: slots 1-11 themselves; 12 and 13 press + 11;
// 14-25 the bindery slot's operation + 21; 29 step and repeat (51, the actual-hours program's
// name for it; the job status report and the scheduler count it with plates). 0 when the slot
// counts none: a press number outside 1-10 (0 = no press), an operation number outside 1-24
// (0 = a free slot), or a slot that does not exist.
int slot_cost_center(int slot, const PartCostCenters& part);

}  // namespace shop
