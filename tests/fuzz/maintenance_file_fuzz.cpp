// The maintenance file ("MTNC.EST", the input) as the maintenance schedule reads it: the
// repairs, the values their pages show, and the save of each, which packs it once: saving what a
// save wrote changes no byte. Every repair is read the same way, so only those of the first cost
// centres are, and the fuzzer tries more files instead.
#include <algorithm>
#include <vector>

#include "common/format/number_pattern.h"
#include "scheduling/lundari/maintenance_record.h"
#include "scheduling/lundari/repair_values.h"
#include "tests/fuzz/fuzz_input.h"

namespace {
constexpr int kCostCentersRead = 2;
}  // namespace

SHOP_FUZZ_TARGET(maintenance_file) {
  using namespace shop;
  using namespace shop::lundari;
  namespace m = maintenance_record;
  fuzz::empty_scratch_folder();
  fuzz::write_scratch_file(m::kFileName, input);
  RecordFile file;
  open_maintenance_file(file, fuzz::scratch_folder());  // an empty file is made whole first
  const std::int64_t held = file.record_count_from_length();
  for (int cc = 1; cc <= kCostCentersRead; ++cc) {
    for (int repair = 1; repair <= m::kRepairsPerCostCenter; ++repair) {
      const std::int64_t record = m::record_of(cc, repair);
      if (record > held) return;
      const MaintenanceSchedule schedule = read_repair(file, cc, repair);
      period_name(schedule.period);
      format_using("##", period_month(schedule.period));
      for (const WorkTime& work : {schedule.begin, schedule.end}) {
        const ClockTime shown = clock_time(work.time);
        format_using("##", shown.hours);
        format_using("##", shown.minutes);
      }

      write_repair(file, cc, repair, schedule);
      file.read(record);
      const std::vector<std::uint8_t> saved(file.buffer().begin(), file.buffer().end());
      write_repair(file, cc, repair, read_repair(file, cc, repair));
      file.read(record);
      fuzz::require(std::equal(saved.begin(), saved.end(), file.buffer().begin()),
                    "a saved repair saved again changes");
    }
  }
}
