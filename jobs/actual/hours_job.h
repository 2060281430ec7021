#pragma once
// The job part the actual-hours program works on: what it shows of the header, the press and
// bindery operation numbers that name its slots, and hours_table.
#include <array>
#include <cstdint>
#include <string>

#include "common/records/record_file.h"
#include "jobs/cost_centers/cost_center_names.h"
#include "common/records/hours_record.h"
#include "jobs/hours/part_cost_centers.h"

namespace shop::actual {

// One slot of hours_table: the four stored values and the hours added since the part was
// selected. The added hours are never stored; they feed the screens and the report.
struct HoursTableSlot {
  SlotHours stored;
  float added_straight = 0;
  float added_overtime = 0;
};

// Indexed by slot 1 to 29; slots 26-28 stay 0.
using HoursTable = std::array<HoursTableSlot, hours_record::kHighestSlot + 1>;

struct HoursJob {
  std::int64_t header_record = 0;
  std::string customer_name;  // header bytes 10-29
  std::string customer_code;  // bytes 1-9
  float job_number = 0;       // bytes 32-35
  std::string due_date;       // bytes 48-55, "MM/DD/YY"
  std::string description;    // bytes 64-88
  PartCostCenters cost_centers;
  HoursTable hours{};
};

// The stored values of every slot of the table.
HoursSlots stored_hours(const HoursTable& table);
// Puts stored values into the table; the added hours are set to 0.
void set_stored_hours(HoursTable& table, const HoursSlots& slots);

// The name the hours screens and the report give slot s of the part: its cost centre's name
// (entry 51, "STEP & REPEAT", for slot 29), "" when the slot counts no cost centre.
const std::string& slot_name(int slot, const HoursJob& job, const CostCenterNames& names);

// load_job_for_hours: reads the header record, records +3 and +4 (the bindery slots' operation
// numbers) and record +10 into hours_table, the added hours 0.
HoursJob load_job_for_hours(RecordFile& job_file, std::int64_t header_record);

}  // namespace shop::actual
