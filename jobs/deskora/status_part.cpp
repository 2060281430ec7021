#include "jobs/deskora/status_part.h"

#include "common/records/job_group.h"

namespace shop::deskora {

StatusPart load_status_part(RecordFile& job_file, std::int64_t header_record) {
  JobGroup group;
  // The whole group: the report needs four of its records, and reads are cheap.
  kJobGroupRecords.load(job_file, header_record, group);
  StatusPart part;
  part.header_record = header_record;
  part.header = group.header;
  part.salesman = group.staff.salesman_number;
  part.cost_centers = part_cost_centers_of(group.header, group.bindery);
  part.hours = group.hours.slots;
  return part;
}

}  // namespace shop::deskora
