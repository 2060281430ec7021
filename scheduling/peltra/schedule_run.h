#pragma once
// A scheduling run in memory. The run holds today's availability, the sorted job list with its
// earliest starts, the job parts' remaining hours and due dates, the gang runs and the
// cost-centre order, and runs the passes over them: for each cost centre in order, for each job
// part in the list, the job step books its remaining hours in the cost centre piece by piece
// into the time buckets (a job step may begin only where the job's previous step ended).
//
// Only the due-date review and the skipped steps reach the outside during a pass (RunListener);
// the program writes the bookings, the earliest starts and the schedule file when a pass ends.
// The run touches a job part only where it has hours, so a pass takes time in proportion to the
// job steps it books, whatever the number of parts and cost centres.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scheduling/peltra/bucket_date.h"
#include "scheduling/peltra/cost_center_order.h"
#include "scheduling/peltra/gang_roles.h"
#include "scheduling/peltra/job_hours.h"
#include "scheduling/peltra/schedule_mode.h"
#include "scheduling/schedule_files/availability_file.h"
#include "scheduling/schedule_files/schedule_records.h"

namespace shop::peltra {

// A job group as the run needs it.
struct RunJobGroup {
  std::int64_t header_record = 0;
  int due_day = 0;  // the due date's day number; 0 for a blank date or one that is no date
  JobPartHours hours;
};

// A job part of the sorted job list. Its earliest start moves on with every piece booked.
struct RunJobPart {
  float job_part_key = 0;
  float earliest_start_time = 0;
  BucketDate earliest_start_date;  // blanks: no restriction
  int group = -1;                  // index into RunInputs::groups; -1: the part is not scheduled
};

struct RunInputs {
  schedule::AvailabilityTable availability;
  std::vector<RunJobPart> parts;  // in the list's order
  std::vector<RunJobGroup> groups;
  GangRoles gangs;
  CostCenterOrder order{};
  int today = 0;  // today's day number
  // Job parts and hours that cannot be scheduled, as the loading found them; told at the start
  // of every pass.
  std::vector<std::string> notes;
};

// A piece booked: an entry of the schedule file, its bucket date that of its bucket.
struct BookedPiece {
  std::uint8_t bucket = 1;
  std::uint8_t cost_center = 0;
  std::int16_t machine = 1;
  float straight = 0;
  float overtime = 0;
  float job_part_key = 0;
  char gang_lead = schedule::kNo;
  char late = schedule::kNo;

  friend bool operator==(const BookedPiece&, const BookedPiece&) = default;
};

class RunListener {
 public:
  virtual ~RunListener() = default;
  // The group's due date lies before today: returns the day number of the new due date, which
  // is on or after today and written to the job file by then.
  virtual int review_due_date(RunJobGroup& group) = 0;
  // A job step or a job part is left out; the text says which and why.
  virtual void step_skipped(const std::string& text) = 0;
};

// How a pass ended: after the last cost centre, or at a job step that cannot be placed or has
// become late in a mode that stops at the re-schedule menu.
struct PassEnd {
  bool finished = true;
  float job_part_key = 0;  // the step that stopped the pass
  int cost_center = 0;
};

class ScheduleRun {
 public:
  explicit ScheduleRun(RunInputs inputs);

  // One pass over every cost centre and job part: the straight-time pass in modes 0 and 3, the
  // overtime pass in 1, 2, 4 and 5. The pieces of an earlier pass are dropped first; the
  // bookings and earliest starts go on from where they stand.
  PassEnd run_pass(Mode mode, RunListener& listener);

  // Before a new pass from the re-schedule menu: every booking and next free time 0, every
  // earliest start 0 and blank, no pieces.
  void reset();

  const std::vector<BookedPiece>& pieces() const { return pieces_; }
  // A piece as its schedule entry, with the bucket date of its bucket.
  schedule::ScheduleEntry entry_of(const BookedPiece& piece) const;

  const schedule::AvailabilityTable& availability() const { return inputs_.availability; }
  BucketDate bucket_date(int bucket, int cost_center) const {
    return bucket_dates_[static_cast<std::size_t>(bucket - 1) * schedule::kCostCenterCount +
                         static_cast<std::size_t>(cost_center - 1)];
  }
  const std::vector<RunJobPart>& parts() const { return inputs_.parts; }
  const RunJobGroup& group(int index) const { return inputs_.groups.at(static_cast<std::size_t>(index)); }
  int today() const { return inputs_.today; }

 private:
  enum class StepEnd { kDone, kStopAtMenu };
  class JobStep;
  // A job part with hours in a cost centre, and those hours.
  struct CenterStep {
    std::uint32_t part;
    CostCenterHours hours;
  };

  StepEnd schedule_step(const CenterStep& center_step, int cost_center, Mode mode, RunListener& listener);

  RunInputs inputs_;
  // The job steps of each cost centre, in list order.
  std::array<std::vector<CenterStep>, schedule::kCostCenterCount + 1> steps_in_center_;
  // Next free time of (cost centre, bucket): the end of the last piece booked there.
  std::array<std::array<float, schedule::kBucketCount + 1>, schedule::kCostCenterCount + 1> next_free_{};
  std::vector<BookedPiece> pieces_;
  // The bucket date of every bucket and cost centre, which a run does not change.
  std::array<BucketDate, schedule::kBucketCount * schedule::kCostCenterCount> bucket_dates_;
};

}  // namespace shop::peltra
