#include "jobs/hours/part_cost_centers.h"

#include "common/records/bindery_records.h"
#include "common/records/job_file_record.h"
#include "jobs/cost_centers/cost_center_numbering.h"
#include "jobs/hours/cost_center_hours_record.h"

namespace shop {

PartCostCenters read_part_cost_centers(RecordFile& job_file, std::int64_t header_record) {
  PartCostCenters part;
  job_file.read(header_record);
  part.first_press = job_file.get_int16(job_header::kFirstPress);
  part.second_press = job_file.get_int16(job_header::kSecondPress);
  int record_read = -1;
  for (int s = 1; s <= kBinderySlotCount; ++s) {
    const BinderySlotPlace place = bindery_slot_place(s);
    if (place.record_offset != record_read) {
      job_file.read(group_record_number(header_record, place.record_offset));
      record_read = place.record_offset;
    }
    part.operation[s] = job_file.get_int16(field_within(place.entry, bindery_slot_entry::kOperationNumber));
  }
  return part;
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
