#include "jobs/hours/part_cost_centers.h"

#include "common/records/bindery_part.h"
#include "common/records/hours_record.h"
#include "common/records/job_header_record.h"
#include "common/records/record_table_io.h"
#include "jobs/cost_centers/cost_center_numbering.h"

namespace shop {

PartCostCenters part_cost_centers_of(const JobHeaderRecord& header, const BinderyPart& bindery) {
  PartCostCenters part;
  part.first_press = header.first_press;
  part.second_press = header.second_press;
  for (int s = 1; s <= kBinderySlotCount; ++s) part.operation[s] = bindery.slot(s).operation;
  return part;
}

PartCostCenters read_part_cost_centers(RecordFile& job_file, std::int64_t header_record) {
  JobHeaderRecord header;
  load_record(job_file, header_record, kJobHeaderTable, header);
  BinderyPart bindery;
  kBinderyPartRecords.load(job_file, header_record, bindery);
  return part_cost_centers_of(header, bindery);
}

int slot_cost_center(int slot, const PartCostCenters& part) {
  namespace cc = cost_center;
  if (slot >= 1 && slot <= cc::kLastPreparation) return slot;
  if (slot == 12 || slot == 13) {
    const int press = part.press_of_slot(slot);
    return press >= 1 && press <= cc::kPressCount ? cc::of_press(press) : 0;
  }
  if (slot >= 14 && slot <= hours_record::kLastSlotOfFirstBlock) {
    const int operation = part.operation_of_slot(slot);
    return operation >= 1 && operation <= cc::kBinderyOperationCount ? cc::of_bindery_operation(operation) : 0;
  }
  if (slot == hours_record::kStepAndRepeatSlot) return cc::kStepAndRepeat;
  return 0;
}

}  // namespace shop
