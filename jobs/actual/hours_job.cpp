#include "jobs/actual/hours_job.h"

#include "common/records/job_file_record.h"

namespace shop {

HoursSlots stored_hours(const HoursTable& table) {
  HoursSlots slots{};
  for (std::size_t s = 0; s < table.size(); ++s) slots[s] = table[s].stored;
  return slots;
}

void set_stored_hours(HoursTable& table, const HoursSlots& slots) {
  for (std::size_t s = 0; s < table.size(); ++s) table[s] = HoursTableSlot{slots[s], 0, 0};
}

const std::string& slot_name(int slot, const HoursJob& job, const CostCenterNames& names) {
  return names.name(slot_cost_center(slot, job.cost_centers));
}

HoursJob load_job_for_hours(RecordFile& job_file, std::int64_t header_record) {
  HoursJob job;
  job.header_record = header_record;
  job_file.read(header_record);
  job.customer_name = job_file.get_text(job_header::kCustomerName);
  job.customer_code = job_file.get_text(job_header::kCustomerCode);
  job.job_number = job_file.get_single(job_header::kJobNumber);
  job.due_date = job_file.get_text(job_header::kDueDate);
  job.description = job_file.get_text(job_header::kJobDescription);
  job.cost_centers = read_part_cost_centers(job_file, header_record);
  job_file.read(group_record_number(header_record, hours_record::kRecordOffset));
  set_stored_hours(job.hours, decode_hours_record(job_file.buffer()));
  return job;
}

}  // namespace shop
