/*
 * Loads a job part into memory and converts between the bare stored values and the table that also
 * carries the hours added in this run.
 */
#include "jobs/actual/hours_job.h"

#include "common/records/job_header_record.h"
#include "common/records/record_table_io.h"

namespace shop::actual {

HoursSlots stored_hours(const HoursTable& table) {
  HoursSlots slots{};
  for (std::size_t s = 0; s < table.size(); ++s) slots[s] = table[s].stored;
  return slots;
}

void set_stored_hours(HoursTable& table, const HoursSlots& slots) {
  // Replaces whole slots, so calling this on a part with hours just entered discards its added
  // hours.
  for (std::size_t s = 0; s < table.size(); ++s) table[s] = HoursTableSlot{slots[s], 0, 0};
}

// Returns a reference without copying the name, so keep the names alive while using it.
const std::string& slot_name(int slot, const HoursJob& job, const CostCenterNames& names) {
  return names.name(slot_cost_center(slot, job.cost_centers));
}

HoursJob load_job_for_hours(RecordFile& job_file, std::int64_t header_record) {
  HoursJob job;
  // Kept because later writes, such as completing the part, find its records from this number.
  job.header_record = header_record;
  JobHeaderRecord header;
  load_record(job_file, header_record, kJobHeaderTable, header);
  job.customer_name = header.customer_name;
  job.customer_code = header.customer_code;
  job.job_number = static_cast<float>(header.job_number);
  job.due_date = header.due_date;
  job.description = header.job_description;
  job.cost_centers = read_part_cost_centers(job_file, header_record);
  HoursSlots slots;
  // The hours lie at a fixed offset from the header record, within the same group of records.
  load_record(job_file, group_record_number(header_record, hours_record::kRecordOffset),
              kHoursSlotsTable, slots);
  set_stored_hours(job.hours, slots);
  return job;
}

}  // namespace shop::actual
