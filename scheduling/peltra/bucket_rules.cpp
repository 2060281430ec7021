#include "scheduling/peltra/bucket_rules.h"

#include <algorithm>

#include "scheduling/schedule_files/calendar.h"

namespace shop::peltra {

namespace {

using schedule::is_daily_bucket;

bool is_free(float hours) { return hours > kFreeHours; }

float at_least_zero(float hours) { return hours > 0 ? hours : 0; }

float smallest(float a, float b) { return std::min(a, b); }
float smallest(float a, float b, float c) { return std::min(std::min(a, b), c); }

// A piece of the parts as cut; neither is ever negative. Where an overtime part is cut from
// what the straight part leaves of the need, the straight part is held at 0 or more first.
std::optional<Piece> piece(int machine, float straight, float overtime) {
  return Piece{machine, at_least_zero(straight), at_least_zero(overtime)};
}

// One machine's share of a cost centre with several: its straight time and overtime, and what
// machine m has free of them once the centre's bookings fill the machines in order.
struct MachineShare {
  float per = 0;         // C / M
  float per_overtime = 0;  // CO / M
  const BucketFigures* bucket = nullptr;

  float free_straight(int m) const {
    return per - (bucket->straight_booked - static_cast<float>(m - 1) * per);
  }
  float free_overtime(int m) const {
    return per_overtime - (bucket->overtime_booked - static_cast<float>(m - 1) * per_overtime);
  }
};

MachineShare share_of(const BucketFigures& b) {
  const auto machines = static_cast<float>(b.machines);
  return MachineShare{b.straight_capacity / machines, b.overtime_capacity / machines, &b};
}

// ---- Straight-time pass.

}  // namespace

std::optional<Piece> straight_time_piece(const BucketFigures& b, float t, float need) {
  const bool daily = is_daily_bucket(b.bucket);
  if (daily && t > b.day_end) return std::nullopt;
  if (!is_free(b.straight_capacity - b.straight_booked)) return std::nullopt;
  int machine = 1;
  float free = b.straight_capacity - b.straight_booked;
  if (b.machines > 1) {
    const MachineShare share = share_of(b);
    machine = first_free_machine(b.machines, share.per >= 0,
                                 [&](int m) { return share.free_straight(m); });
    if (machine == 0) return std::nullopt;
    free = share.free_straight(machine);
  }
  if (daily) {
    const float left = b.day_end - t;
    if (need <= free && need <= left) return piece(machine, need, 0);
    if (free > kSmallestCut && left > kSmallestCut) return piece(machine, smallest(left, free), 0);
    return std::nullopt;
  }
  if (need <= free) return piece(machine, need, 0);
  if (free > kSmallestCut) return piece(machine, free, 0);
  return std::nullopt;
}

namespace {

// ---- Overtime pass.

// What every overtime rule works with for one bucket, start time and need.
struct OvertimeFigures {
  const BucketFigures& b;
  float t;
  StepNeed need;
  bool job_overtime_only;  // modes 2 and 5
  float n;                 // N, the need
  float free_total;        // F = (C - B) + (CO - BO)
  float window_left;       // W = E + X - t
  float straight_left;     // R = E - t, not below 0
  float overtime_room;     // what an overtime part may take of the window: X, or W once less

  OvertimeFigures(const BucketFigures& bucket, float start, StepNeed step_need, Mode mode)
      : b(bucket),
        t(start),
        need(step_need),
        job_overtime_only(limits_overtime_to_job(mode)),
        n(step_need.total()),
        free_total((bucket.straight_capacity - bucket.straight_booked) +
                   (bucket.overtime_capacity - bucket.overtime_booked)),
        window_left(bucket.day_end + bucket.overtime_window - start),
        straight_left(at_least_zero(bucket.day_end - start)),
        overtime_room(at_least_zero(smallest(bucket.overtime_window, window_left))) {}

  // A step of mode 2 or 5 without remaining overtime books straight time only.
  bool straight_only() const { return job_overtime_only && need.overtime == 0; }
  // The overtime part as the rule computes it, limited to the job's own overtime in modes 2
  // and 5.
  float job_limited(float overtime) const {
    return job_overtime_only ? smallest(overtime, need.overtime) : overtime;
  }
  // The need fits the time left in the window: straight time up to the day end, the rest as
  // overtime.
  std::optional<Piece> up_to_day_end(int machine) const {
    if (n <= straight_left) return piece(machine, n, 0);
    return piece(machine, straight_left, job_limited(n - straight_left));
  }
};

// A machine of a cost centre with several, chosen for the overtime pass: the first whose free
// straight time and overtime together are above kFreeHours.
struct ChosenMachine {
  int number = 0;
  float free_straight = 0;  // f
  float free_overtime = 0;  // fO
  float free_total() const { return free_straight + free_overtime; }  // Fm
};

ChosenMachine choose_machine(const BucketFigures& b) {
  const MachineShare share = share_of(b);
  const bool monotone = share.per >= 0 && share.per_overtime >= 0;
  ChosenMachine chosen;
  chosen.number = first_free_machine(b.machines, monotone, [&](int m) {
    return share.free_straight(m) + share.free_overtime(m);
  });
  if (chosen.number != 0) {
    chosen.free_straight = share.free_straight(chosen.number);
    chosen.free_overtime = share.free_overtime(chosen.number);
  }
  return chosen;
}

// Rules A and B in a daily bucket with one machine.
std::optional<Piece> daily_one_machine(const OvertimeFigures& o) {
  const BucketFigures& b = o.b;
  const float straight_free = b.straight_capacity - b.straight_booked;
  const float overtime_free = b.overtime_capacity - b.overtime_booked;
  if (o.n <= o.free_total && o.n <= o.window_left) return o.up_to_day_end(1);
  if (o.free_total < kSmallestCut || o.window_left < kSmallestCut) return std::nullopt;
  if (o.straight_only() && (straight_free < kSmallestCut || o.straight_left < kSmallestCut)) {
    return std::nullopt;
  }
  const float h = at_least_zero(smallest(o.straight_left, straight_free, o.n));
  return piece(1, h, o.job_limited(smallest(o.n - h, overtime_free, o.overtime_room)));
}

// Rules A and B in a daily bucket with several machines.
std::optional<Piece> daily_several_machines(const OvertimeFigures& o) {
  const ChosenMachine m = choose_machine(o.b);
  if (m.number == 0) return std::nullopt;
  if (o.n <= m.free_straight && o.n <= o.straight_left) return piece(m.number, o.n, 0);
  if (o.n <= m.free_total() && o.n <= o.window_left) return o.up_to_day_end(m.number);
  if (m.free_total() < kSmallestCut || o.window_left < kSmallestCut) return std::nullopt;
  if (o.straight_only() && (m.free_straight < kSmallestCut || o.straight_left < kSmallestCut)) {
    return std::nullopt;
  }
  const float h = at_least_zero(smallest(o.straight_left, m.free_straight, o.n));
  return piece(m.number, h, o.job_limited(smallest(o.n - h, m.free_overtime, o.overtime_room)));
}

std::optional<Piece> daily_rule(const OvertimeFigures& o) {
  const BucketFigures& b = o.b;
  if (o.window_left < 0 || !is_free(o.free_total)) return std::nullopt;
  if (o.straight_only() &&
      (o.t >= b.day_end || !is_free(b.straight_capacity - b.straight_booked))) {
    return std::nullopt;
  }
  return b.machines > 1 ? daily_several_machines(o) : daily_one_machine(o);
}

// Rule C, later buckets.
std::optional<Piece> later_rule(const OvertimeFigures& o) {
  const BucketFigures& b = o.b;
  const float straight_free = b.straight_capacity - b.straight_booked;
  if (!is_free(o.straight_only() ? straight_free : o.free_total)) return std::nullopt;
  if (b.machines <= 1) {
    if (o.n <= straight_free) return piece(1, o.n, 0);
    if (o.straight_only()) {
      if (straight_free <= kSmallestCut) return std::nullopt;
      return piece(1, straight_free, 0);
    }
    if (o.free_total < kSmallestCut) return std::nullopt;
    const float overtime_free = b.overtime_capacity - b.overtime_booked;
    const float h = at_least_zero(straight_free);
    return piece(1, h, o.job_limited(smallest(o.n - h, overtime_free)));
  }
  const ChosenMachine m = choose_machine(b);
  if (m.number == 0) return std::nullopt;
  if (o.n <= m.free_straight && o.n <= o.straight_left) return piece(m.number, o.n, 0);
  const bool skip_to_cut =
      o.straight_only() && (o.need.straight <= m.free_straight || o.need.straight > o.straight_left);
  if (!skip_to_cut && o.n <= m.free_total() && o.n <= o.window_left) return o.up_to_day_end(m.number);
  if ((o.straight_only() ? m.free_straight : m.free_total()) < kSmallestCut) return std::nullopt;
  const float h = at_least_zero(smallest(m.free_straight, o.n));
  return piece(m.number, h, smallest(o.job_limited(o.n - h), m.free_overtime, o.overtime_room));
}

}  // namespace

std::optional<Piece> overtime_piece(const BucketFigures& bucket, float t, StepNeed need, Mode mode) {
  const OvertimeFigures figures(bucket, t, need, mode);
  return is_daily_bucket(bucket.bucket) ? daily_rule(figures) : later_rule(figures);
}

}  // namespace shop::peltra
