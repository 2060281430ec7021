/*
 * Books job steps into the time buckets of their cost centres, entirely in memory. The constructor
 * sorts the steps by cost centre; a pass then walks the centres in their set order and gives each
 * step a short-lived JobStep, which tries bucket after bucket until its hours are used up, the
 * buckets run out or the mode demands a stop. Steps affect one another through shared state: the
 * booked hours, the next free times and the job part's earliest start, which carries the end of
 * one step over to the next centre. That state outlives a pass, so reset must come before a fresh
 * one.
 */
#include "scheduling/peltra/schedule_run.h"

#include <optional>

#include "common/format/free_format.h"
#include "scheduling/peltra/bucket_rules.h"
#include "scheduling/peltra/step_text.h"
#include "scheduling/schedule_files/calendar.h"

namespace shop::peltra {

namespace {

using schedule::AvailabilityRecord;
using schedule::kBucketCount;
using schedule::kCostCenterCount;

// These are the cost centre's own figures. The capacity shared with a linked centre is not among
// them; book applies that limit afterwards.
BucketFigures figures_of(const AvailabilityRecord& r, int bucket) {
  return BucketFigures{bucket,
                       r.day_start,
                       r.day_end,
                       r.overtime_window,
                       r.machines,
                       r.straight_capacity,
                       r.straight_booked,
                       r.overtime_capacity,
                       r.overtime_booked};
}


}  // namespace

// One job step (a job part in a cost centre) on its way through the buckets.
class ScheduleRun::JobStep {
 public:
  // need_ is a copy that booking counts down. The hours kept in the run stay whole, so another
  // pass starts from the full need.
  JobStep(ScheduleRun& run, RunJobPart& part, int cost_center, Mode mode, const CostCenterHours& hours,
          bool gang_lead)
      : run_(run),
        part_(part),
        cc_(cost_center),
        mode_(mode),
        need_{hours.straight, hours.overtime},
        lead_(gang_lead) {}

  StepEnd run(int days_until_due, RunListener& listener) {
    // A 0 means that nothing has been booked in bucket 1 of this centre yet; it is then set to the
    // day start.
    float& first_free = run_.next_free_[cc_][1];
    if (first_free == 0) first_free = record(1).day_start;
    for (int bucket = 1;;) {
      switch (try_bucket(bucket, listener)) {
        case Outcome::kAllBooked:
        case Outcome::kSkipped:
          return StepEnd::kDone;
        case Outcome::kMoveOn:
          break;
      }
      // next_bucket
      ++bucket;
      // Hours still unplaced after the last bucket are dropped in modes 3 to 5, and the step
      // counts as done.
      if (bucket > kBucketCount) return stops_at_menu(mode_) ? StepEnd::kStopAtMenu : StepEnd::kDone;
      // Checked only on moving to a later bucket, so bucket 1 never makes a step late. With 2 days
      // until the due date, a bucket whose first day is 2 is in time and one whose first day is 3
      // is late. Pieces booked before that keep their mark; later ones carry the late mark.
      if (schedule::bucket_first_day(bucket) > days_until_due) {
        late_ = schedule::kYes;
        if (stops_at_menu(mode_)) return StepEnd::kStopAtMenu;
      }
    }
  }

 private:
  enum class Outcome { kAllBooked, kMoveOn, kSkipped };

  AvailabilityRecord& record(int bucket) { return run_.inputs_.availability.at(bucket, cc_); }

  // The bucket rule of the pass for one bucket, and the booking of its piece.
  Outcome try_bucket(int bucket, RunListener& listener) {
    AvailabilityRecord& own = record(bucket);
    const BucketDate date = run_.bucket_date(bucket, cc_);
    // The bucket lies before the end of the job's previous step. A blank earliest start holds
    // nothing back.
    if (part_.earliest_start_date > date) return Outcome::kMoveOn;
    float t = 0;
    if (schedule::is_daily_bucket(bucket)) {
      t = own.day_start;
      // The time counts only within the bucket where the previous step ended. With a day start of
      // 8, an earliest start of 10.5 on this date and a next free time of 12, t goes 8, 10.5, 12:
      // the latest wins.
      if (part_.earliest_start_date == date) t = part_.earliest_start_time;
      const float next_free = run_.next_free_[cc_][bucket];
      if (next_free > t) t = next_free;
      last_daily_start_ = t;
      has_daily_start_ = true;
    } else {
      // Not recomputed in a later bucket; a step that has computed none starts at the day
      // start there.
      t = has_daily_start_ ? last_daily_start_ : own.day_start;
    }
    const BucketFigures figures = figures_of(own, bucket);
    const std::optional<Piece> piece = runs_overtime_pass(mode_)
                                           ? overtime_piece(figures, t, need_, mode_)
                                           : straight_time_piece(figures, t, need_.total());
    if (!piece) return Outcome::kMoveOn;
    // Tested once a piece is found and before anything is booked, since the number is about to
    // index the availability table. Skipping ends the step but lets the pass go on, even in modes
    // that stop at the menu.
    const int link = own.linked_cost_center;
    if (link < 0 || link > kCostCenterCount) {
      listener.step_skipped(job_text(part_.job_part_key) + "IN COST CENTER" + free_format(cc_) +
                            "SKIPPED: LINKED COST CENTER" + free_format(link) + "IS NO COST CENTER");
      return Outcome::kSkipped;
    }
    book(bucket, own, link > 0 && link != cc_ ? record_of_link(bucket, link) : own, t, *piece);
    // Together with the time set in book, this keeps the job's next cost centre from starting
    // earlier than this piece ends.
    part_.earliest_start_date = date;
    return need_.total() > 0 ? Outcome::kMoveOn : Outcome::kAllBooked;
  }

  AvailabilityRecord& record_of_link(int bucket, int link) {
    return run_.inputs_.availability.at(bucket, link);
  }

  // Books the piece: each part no more than the shared capacity has left, charged to the shared
  // record (the linked cost centre's, or the own) and to the own record; then the schedule entry,
  // the step's remaining hours and the job's earliest start for its next cost centre.
  void book(int bucket, AvailabilityRecord& own, AvailabilityRecord& shared, float t, Piece piece) {
    // A piece of 6 straight hours against a shared capacity of 40 with 37 booked is cut to 3; from
    // t = 8 it ends at 11, and the other 3 hours go on to a later bucket.
    float h = std::min(piece.straight, shared.shared_straight_capacity - shared.shared_straight_booked);
    float ho = std::min(piece.overtime, shared.shared_overtime_capacity - shared.shared_overtime_booked);
    // When more is booked than the shared capacity, the difference is negative; it must become 0
    // or it would take bookings back.
    h = h > 0 ? h : 0;
    ho = ho > 0 ? ho : 0;
    shared.shared_straight_booked += h;
    shared.shared_overtime_booked += ho;
    // Own and shared may be the same record. The hours are not counted twice, because the own and
    // the shared totals are separate fields.
    own.straight_booked += h;
    own.overtime_booked += ho;

    const float end = t + h + ho;
    run_.next_free_[cc_][bucket] = end;
    // A piece cut to nothing makes no schedule entry.
    if (h != 0 || ho != 0) {
      run_.pieces_.push_back(BookedPiece{static_cast<std::uint8_t>(bucket), static_cast<std::uint8_t>(cc_),
                                         static_cast<std::int16_t>(piece.machine), h, ho,
                                         part_.job_part_key,
                                         lead_ ? schedule::kYes : schedule::kNo, late_});
    }
    take_off(h, ho);
    part_.earliest_start_time = end;
  }

  // The piece's hours come off the step's remaining straight time first, an excess off its
  // overtime, and its overtime part off the overtime, an excess off the straight time.
  void take_off(float h, float ho) {
    // The straight-time pass sizes its piece by the total need, so h can exceed the straight
    // hours. With 5 straight and 2 overtime left, h = 6 leaves 0 and 1.
    need_.straight -= h;
    if (need_.straight < 0) {
      need_.overtime += need_.straight;
      need_.straight = 0;
    }
    need_.overtime -= ho;
    if (need_.overtime < 0) {
      // With 3 straight and 1 overtime left, ho = 2 leaves 2 and 0. Neither figure ends below 0,
      // which the test on the total in try_bucket relies on.
      need_.straight += need_.overtime;
      if (need_.straight < 0) need_.straight = 0;
      need_.overtime = 0;
    }
  }

  ScheduleRun& run_;
  // A reference into the run's parts, so the new earliest start is seen by the job's steps in
  // later cost centres.
  RunJobPart& part_;
  int cc_;
  Mode mode_;
  StepNeed need_;
  bool lead_;
  char late_ = schedule::kNo;
  bool has_daily_start_ = false;
  float last_daily_start_ = 0;
};

ScheduleRun::ScheduleRun(RunInputs inputs) : inputs_(std::move(inputs)) {
  for (int b = 1; b <= kBucketCount; ++b) {
    for (int cc = 1; cc <= kCostCenterCount; ++cc) {
      // The layout is bucket by bucket, both numbers counted from 1: bucket 2 of centre 1 is at
      // index kCostCenterCount. bucket_date uses the same formula, so the two must change
      // together.
      bucket_dates_[static_cast<std::size_t>(b - 1) * kCostCenterCount + static_cast<std::size_t>(cc - 1)] =
          BucketDate::of(inputs_.availability.at(b, cc).bucket_date);
    }
  }
  std::size_t steps = 0;
  for (std::size_t i = 0; i < inputs_.parts.size(); ++i) {
    const int group = inputs_.parts[i].group;
    if (group < 0) continue;
    for (const CostCenterHours& c : inputs_.groups.at(static_cast<std::size_t>(group)).hours.centers) {
      // Parts are taken in list order, which gives each centre its steps in that order. Parts with
      // the same group each get steps with that group's hours.
      steps_in_center_.at(static_cast<std::size_t>(c.cost_center)).push_back({static_cast<std::uint32_t>(i), c});
      ++steps;
    }
  }
  // Most steps book one piece.
  pieces_.reserve(steps + steps / 4);
}

PassEnd ScheduleRun::run_pass(Mode mode, RunListener& listener) {
  pieces_.clear();
  for (const std::string& note : inputs_.notes) listener.step_skipped(note);
  for (int position = 1; position <= kCostCenterCount; ++position) {
    const int cc = inputs_.order[static_cast<std::size_t>(position)];
    for (const CenterStep& step : steps_in_center_.at(static_cast<std::size_t>(cc))) {
      if (schedule_step(step, cc, mode, listener) == StepEnd::kStopAtMenu) {
        // What was booked before the stop stays in place; the caller decides whether to reset.
        return PassEnd{false, inputs_.parts[step.part].job_part_key, cc};
      }
    }
  }
  return PassEnd{};
}

ScheduleRun::StepEnd ScheduleRun::schedule_step(const CenterStep& center_step, int cost_center, Mode mode,
                                                RunListener& listener) {
  RunJobPart& part = inputs_.parts[center_step.part];
  const GangRole role = inputs_.gangs.role(cost_center, part.job_part_key);
  // The partner books nothing, and leaving here also spares it the due-date question.
  if (role == GangRole::kPartner) return StepEnd::kDone;
  RunJobGroup& group = inputs_.groups[static_cast<std::size_t>(part.group)];
  // The answer is stored in the group and is not before today, so the other steps of the group do
  // not ask again and the days until due are never negative.
  if (group.due_day < inputs_.today) group.due_day = listener.review_due_date(group);
  JobStep step(*this, part, cost_center, mode, center_step.hours, role == GangRole::kLead);
  return step.run(group.due_day - inputs_.today, listener);
}

void ScheduleRun::reset() {
  // 0 is the mark for a bucket without bookings that JobStep::run looks for. Due dates changed in
  // a review are kept.
  for (auto& buckets : next_free_) buckets.fill(0);
  inputs_.availability.clear_bookings();
  for (RunJobPart& part : inputs_.parts) {
    part.earliest_start_time = 0;
    part.earliest_start_date = BucketDate{};
  }
  pieces_.clear();
}

schedule::ScheduleEntry ScheduleRun::entry_of(const BookedPiece& piece) const {
  schedule::ScheduleEntry entry;
  // A piece holds only its bucket number; the date text comes from the availability record it was
  // booked in.
  entry.bucket_date = inputs_.availability.at(piece.bucket, piece.cost_center).bucket_date;
  entry.cost_center = piece.cost_center;
  entry.machine = piece.machine;
  entry.straight_hours = piece.straight;
  entry.overtime_hours = piece.overtime;
  entry.job_part_key = piece.job_part_key;
  entry.gang_lead = piece.gang_lead;
  entry.late = piece.late;
  return entry;
}

}  // namespace shop::peltra
