#pragma once
// What the job status report reads of one job part when it reports it: the header, the
// salesman of record +4, the press and bindery operation numbers, and the hours record +10.
#include <cstdint>

#include "common/records/hours_record.h"
#include "common/records/job_header_record.h"
#include "common/records/record_file.h"
#include "jobs/hours/part_cost_centers.h"

namespace shop::deskora {

struct StatusPart {
  std::int64_t header_record = 0;
  JobHeaderRecord header;
  int salesman = 0;
  PartCostCenters cost_centers;
  HoursSlots hours{};
};

// Reads the part whose header record is header_record (of its group: records +0, +3, +4 and
// +10).
StatusPart load_status_part(RecordFile& job_file, std::int64_t header_record);

}  // namespace shop::deskora
