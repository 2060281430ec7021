#pragma once
// The bucket rules: how much of a job step's need one time bucket of a cost centre takes, in the
// straight-time pass and in the overtime pass. Each rule looks at the bucket's working figures
// and the step's start time and need, and either cuts a piece (on a machine, with a
// straight-time and an overtime part) or sends the step on to the next bucket. The booking of
// the piece (the shared capacity, the bookings, the schedule entry) comes after, in the run.
//
// All figures are single precision, as the availability file holds them, and the rules compute
// in single precision too.
//
// Beside the rules as the shop's scheduler wrote them:
//   - a machine (or a cost centre of one machine) counts as free only with more than 0.005
//     hours left, so that a machine filled up to a rounding rest is not chosen while the next
//     one is free;
//   - the overtime rules test the time left with the overtime window, W = E + X - t, and limit
//     an overtime part to the overtime window and to the time left in it;
//   - no piece is negative: the time left in straight time, E - t, counts as 0 once t is past
//     the day end, and both parts are held at 0 or more.
#include <optional>

#include "scheduling/peltra/schedule_mode.h"

namespace shop::peltra {

// A machine counts as free with more than this many hours left.
constexpr float kFreeHours = 0.005f;
// A piece of this many hours or less is never cut out of a partly used bucket.
constexpr float kSmallestCut = 0.5f;

// The working figures of a bucket (AvailabilityRecord of the bucket and cost centre).
struct BucketFigures {
  int bucket = 1;             // 1-19
  float day_start = 0;        // S0
  float day_end = 0;          // E
  float overtime_window = 0;  // X
  int machines = 1;           // M
  float straight_capacity = 0;  // C
  float straight_booked = 0;    // B
  float overtime_capacity = 0;  // CO
  float overtime_booked = 0;    // BO
};

// The step's remaining hours in the cost centre.
struct StepNeed {
  float straight = 0;  // RS
  float overtime = 0;  // RO
  float total() const { return straight + overtime; }
};

struct Piece {
  int machine = 1;
  float straight = 0;  // h
  float overtime = 0;  // ho

  friend bool operator==(const Piece&, const Piece&) = default;
};

// The straight-time pass (modes 0 and 3): the whole need, the job's remaining overtime included,
// is booked as straight time. t is the start time (in a later bucket the one last computed in a
// daily bucket; it is not used there). nullopt: on to the next bucket.
std::optional<Piece> straight_time_piece(const BucketFigures& bucket, float t, float need);

// The overtime pass (modes 1, 2, 4 and 5): rule A (modes 1 and 4) or B (2 and 5) in a daily
// bucket, rule C in a later one, where t is the start time last computed in a daily bucket.
std::optional<Piece> overtime_piece(const BucketFigures& bucket, float t, StepNeed need, Mode mode);

// The first machine 1..M whose free hours, as free_of(m) gives them, are above kFreeHours; 0 when
// there is none. free_of must not fall as m grows when monotone is set (the search then halves).
template <class FreeOf>
int first_free_machine(int machines, bool monotone, FreeOf free_of) {
  if (!monotone || machines <= 8) {
    for (int m = 1; m <= machines; ++m) {
      if (free_of(m) > kFreeHours) return m;
    }
    return 0;
  }
  int low = 1;
  int high = machines + 1;  // the answer lies in [low, high]; high = none
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (free_of(mid) > kFreeHours) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return low <= machines ? low : 0;
}

}  // namespace shop::peltra
