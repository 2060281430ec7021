/*
 * Moves repairs between memory and their records through one field table, which reading, saving
 * and initialising share, so the layout is the same for all three.
 */
#include "scheduling/lundari/maintenance_record.h"

#include "common/records/file_names.h"
#include "common/records/record_table_io.h"

namespace shop::lundari {

MaintenanceSchedule packed(MaintenanceSchedule schedule) {
  // A period of 33 or -1 becomes 0 and loses its description, while 32 is kept. The begin and end
  // times and the machine stay as they are in either case.
  if (schedule.period > period::kHighestKept || schedule.period < period::kNone) {
    schedule.period = period::kNone;
    schedule.description.clear();
  }
  return schedule;
}

MaintenanceSchedule read_repair(RecordFile& file, int cost_center, int repair) {
  MaintenanceSchedule schedule;
  load_record(file, maintenance_record::record_of(cost_center, repair), kMaintenanceScheduleTable, schedule);
  return schedule;
}

void write_repair(RecordFile& file, int cost_center, int repair, const MaintenanceSchedule& schedule) {
  save_record(file, maintenance_record::record_of(cost_center, repair), kMaintenanceScheduleTable,
              packed(schedule));
}

void init_maintenance_file(RecordFile& file) {
  const MaintenanceSchedule empty;
  for (std::int64_t r = maintenance_record::kFirstRecord; r <= maintenance_record::kLastRecord; ++r) {
    save_record(file, r, kMaintenanceScheduleTable, empty);
  }
}

void open_maintenance_file(RecordFile& file, std::string_view table_path) {
  file.open(join_path(table_path, maintenance_record::kFileName), maintenance_record::kLength,
            OpenKind::Update);
  // Only a length of zero leads to initialising, so a file that already holds records is left as
  // it is.
  if (file.length() == 0) init_maintenance_file(file);
}

}  // namespace shop::lundari
