#pragma once
// A small shop for the scheduler's tests: today's availability of every bucket and cost centre,
// and the run's job parts, gang runs and cost-centre order built in memory.
#include <string>
#include <vector>

#include "common/clock/clock.h"
#include "scheduling/peltra/schedule_run.h"
#include "scheduling/schedule_files/calendar.h"

namespace shop::testing {

// Thursday, 10 December 2026.
inline const CalendarDate kScheduleToday{2026, 12, 10};

inline std::string bucket_date(int bucket) {
  return schedule::yyyymmdd(schedule::add_days(kScheduleToday, schedule::bucket_first_day(bucket)));
}

// Every cost centre: one machine working 8:00 to 16:00 with 4 hours of overtime after, every day
// of a bucket (8 and 4 hours a day), its shared capacities its own, no link, nothing booked.
inline schedule::AvailabilityTable uniform_availability() {
  schedule::AvailabilityTable table;
  for (int b = 1; b <= schedule::kBucketCount; ++b) {
    const auto days = static_cast<float>(schedule::kBucketDays[b] - schedule::kBucketDays[b - 1]);
    for (int cc = 1; cc <= schedule::kCostCenterCount; ++cc) {
      schedule::AvailabilityRecord& r = table.at(b, cc);
      r.bucket_date = bucket_date(b);
      r.day_start = 8;
      r.day_end = 16;
      r.overtime_window = 4;
      r.machines = 1;
      r.straight_capacity = 8 * days;
      r.overtime_capacity = 4 * days;
      r.shared_straight_capacity = r.straight_capacity;
      r.shared_overtime_capacity = r.overtime_capacity;
    }
  }
  return table;
}

// A job part with its remaining hours, due `due_in` days from today.
struct FixturePart {
  float job_part_key = 0;
  std::vector<peltra::CostCenterHours> hours;  // ascending cost centres
  int due_in = 30;
};

// The run's inputs: the parts in list order, each in a group of its own (header records 2, 15,
// ...), nothing booked, the cost centres in the numbers' order.
inline peltra::RunInputs fixture_inputs(const std::vector<FixturePart>& parts) {
  peltra::RunInputs inputs;
  inputs.availability = uniform_availability();
  inputs.today = schedule::today_day_number(kScheduleToday);
  for (int p = 1; p <= schedule::kCostCenterCount; ++p) inputs.order[static_cast<std::size_t>(p)] = p;
  for (const FixturePart& fixture : parts) {
    peltra::RunJobGroup group;
    group.header_record = 2 + 13 * static_cast<std::int64_t>(inputs.groups.size());
    group.due_day = inputs.today + fixture.due_in;
    group.hours.centers = fixture.hours;
    peltra::RunJobPart part;
    part.job_part_key = fixture.job_part_key;
    part.group = static_cast<int>(inputs.groups.size());
    inputs.groups.push_back(group);
    inputs.parts.push_back(part);
  }
  return inputs;
}

// A listener that records what the run tells and gives every reviewed job a new due date.
class RecordingListener : public peltra::RunListener {
 public:
  int new_due_in = 20;  // days from today of the date the review enters
  std::vector<std::int64_t> reviewed;  // header records
  std::vector<std::string> skipped;

  int review_due_date(peltra::RunJobGroup& group) override {
    reviewed.push_back(group.header_record);
    return schedule::today_day_number(kScheduleToday) + new_due_in;
  }
  void step_skipped(const std::string& text) override { skipped.push_back(text); }
};

}  // namespace shop::testing
