/*
 * Builds the job table in one pass over the job file's groups, one entry for each part whose
 * status the report includes. The entry combines fields of the group's header with the salesman
 * from its staff record. Due dates are stored as keys whose text order is their date order, which
 * the sort relies on.
 */
#include "jobs/deskora/job_table.h"

#include <algorithm>
#include <cmath>

#include "common/records/job_file_record.h"
#include "common/records/job_order_records.h"
#include "common/records/record_table_io.h"

namespace shop::deskora {

std::string due_date_key(std::string_view due_date) {
  std::string date(due_date.substr(0, std::min<std::size_t>(due_date.size(), 8)));
  // Without the padding, substr(6, 2) would throw on a date shorter than 6 characters.
  date.resize(8, ' ');
  return date.substr(6, 2) + date.substr(0, 2) + date.substr(3, 2);
}

std::vector<JobTableEntry> load_job_table(RecordFile& job_file) {
  std::vector<JobTableEntry> table;
  // A damaged count in record 1 can neither make the walk run past the end of the file nor stop it.
  const std::int64_t last = job_file.held_header_count();
  for (const std::int64_t r : group_first_records(last, kJobGroupSize)) {
    job_file.read(r);
    if (!status_included_by(ProgramId::kDeskora, job_file.get(job_header::kStatus))) continue;
    JobTableEntry entry;
    entry.customer_code = job_file.get(job_header::kCustomerCode);
    entry.header_record = r;
    // Parts numbered 26125 and 26125.5 both become 26125, so they sort as one job.
    entry.job_number = std::floor(job_file.get(job_header::kJobNumber));
    entry.due_date_key = due_date_key(job_file.get(job_header::kDueDate));
    entry.job_class = job_file.get(job_header::kJobClass);
    PartStaffRecord staff;
    // This goes to another record of the group through the same job_file, so the header's fields
    // are taken first.
    load_record(job_file, group_record_number(r, group_record::kBinderySecond), kPartStaffTable, staff);
    entry.salesman = staff.salesman_number;
    table.push_back(std::move(entry));
  }
  return table;
}

}  // namespace shop::deskora
