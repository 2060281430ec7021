// The bucket rules of the two passes: which piece a time bucket gives a job step, or that the
// step moves on to the next bucket.
#include <gtest/gtest.h>

#include <optional>

#include "scheduling/peltra/bucket_rules.h"

namespace shop::peltra {
namespace {

// A daily bucket of 8:00 to 16:00 with 4 hours of overtime after, one machine, nothing booked.
BucketFigures day(int bucket = 1) {
  // Sets no booked figure, so the cases count on those starting at zero. The straight capacity is
  // the length of the day times one machine, 16 - 8 = 8 hours; a change of the clock hours must
  // change it too, or the day end and the capacity no longer cut at the same point.
  BucketFigures b;
  b.bucket = bucket;
  b.day_start = 8;
  b.day_end = 16;
  b.overtime_window = 4;
  b.machines = 1;
  b.straight_capacity = 8;
  b.overtime_capacity = 4;
  return b;
}

// A later bucket of a week: 40 hours of straight time, 20 of overtime.
BucketFigures week(int bucket = 15) {
  // Keeps the clock, the 4-hour window and the single machine of day(); only the capacities grow.
  // Those kept figures still matter in the cases for several machines.
  BucketFigures b = day(bucket);
  b.straight_capacity = 40;
  b.overtime_capacity = 20;
  return b;
}

// Sets the booked hours instead of adding to them. They are the total over all machines of the
// bucket: 16 straight hours on two machines of 8 mean that both are full. The copy taken by value
// leaves a shared figure such as `two` unchanged.
BucketFigures booked(BucketFigures b, float straight, float overtime = 0) {
  b.straight_booked = straight;
  b.overtime_booked = overtime;
  return b;
}

// Multiplies the capacities already there, so it belongs on figures for one machine. Applied twice
// with 2 it would leave four machines' capacity beside a count of 2.
BucketFigures machines(BucketFigures b, int count) {
  b.straight_capacity *= static_cast<float>(count);
  b.overtime_capacity *= static_cast<float>(count);
  b.machines = count;
  return b;
}

std::optional<Piece> cut(int machine, float straight, float overtime = 0) {
  return Piece{machine, straight, overtime};
}

// Differs from a piece of zero hours: an empty optional equals only another empty one, so a rule
// returning a Piece with no hours would fail these cases.
constexpr std::optional<Piece> kMoveOn = std::nullopt;

struct OvertimeCase {
  const char* what;
  Mode mode;
  BucketFigures bucket;
  // Clock time in decimal hours at which the step could start: 15.5 is half past three.
  float t;
  StepNeed need;
  std::optional<Piece> piece;
};

// N is deduced from the array, so a new row needs no count. EXPECT lets the remaining rows run
// after a mismatch, and the row's text tells which one failed.
template <std::size_t N>
void expect_pieces(const OvertimeCase (&cases)[N]) {
  for (const OvertimeCase& c : cases) {
    EXPECT_EQ(overtime_piece(c.bucket, c.t, c.need, c.mode), c.piece) << c.what;
  }
}

// The piece is the smallest of the need, the hours to the day end and the hours left on the
// machine: from 13:00 a need of 5 gets min(5, 16 - 13, 8) = 3. A need that fits is booked whole
// even when small, while a need that must be cut moves on if the room is 0.5 hours or less.
TEST(StraightTimeRule, BooksWhatFitsTheBucketAndTheDay) {
  struct Case {
    const char* what;
    BucketFigures bucket;
    float t;
    float need;
    std::optional<Piece> piece;
  };
  // With several machines the booked hours fill the machines in order: 100 hours booked on three
  // machines of 40 fill two of them (80) and put 20 on the third, which has 20 left. In the 0.4
  // case 8 - 7.6f comes out slightly above 0.4f, so the need itself is returned and the comparison
  // holds.
  const Case cases[] = {
      {"the whole need fits", day(), 8, 3, cut(1, 3)},
      {"cut at the day end", day(), 13, 5, cut(1, 3)},
      {"cut at the capacity left", booked(day(), 6), 8, 5, cut(1, 2)},
      {"0.4 hours of capacity fit whole", booked(day(), 7.6f), 15, 0.4f, cut(1, 0.4f)},
      {"0.375 hours of the day fit whole", day(), 15.625f, 0.375f, cut(1, 0.375f)},
      {"0.5 hours free are not cut", booked(day(), 7.5f), 8, 3, kMoveOn},
      {"0.5 hours of the day left are not cut", day(), 15.5f, 3, kMoveOn},
      {"after the day end", day(), 16.5f, 0.2f, kMoveOn},
      {"nothing left", booked(day(), 8), 8, 1, kMoveOn},
      {"a rounding rest is no room", booked(day(), 7.999f), 8, 0.001f, kMoveOn},
      {"a later bucket takes no clock", week(), 30, 25, cut(1, 25)},
      {"a later bucket cut at its capacity", booked(week(), 30), 8, 25, cut(1, 10)},
      {"a later bucket with 0.5 hours left", booked(week(), 39.5f), 8, 3, kMoveOn},
      {"two machines: the first takes it", machines(day(), 2), 8, 3, cut(1, 3)},
      {"two machines: the rest of the first", booked(machines(day(), 2), 5), 8, 6, cut(1, 3)},
      // The first machine filled exactly is not chosen while the second is free.
      {"two machines: the second once the first is full", booked(machines(day(), 2), 8), 8, 3, cut(2, 3)},
      {"two machines: both full", booked(machines(day(), 2), 16), 8, 3, kMoveOn},
      {"three machines in a later bucket", booked(machines(week(), 3), 100), 8, 30, cut(3, 20)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(straight_time_piece(c.bucket, c.t, c.need), c.piece) << c.what;
  }
}

TEST(OvertimeRules, DailyBucketsWithOneMachine) {
  const Mode all = Mode::kAllOvertime;
  const Mode own = Mode::kJobOvertime;
  const OvertimeCase cases[] = {
      {"mode 1: straight time to the day end, the rest overtime", all, day(), 8, {10, 0}, cut(1, 8, 2)},
      {"mode 1: within straight time", all, day(), 8, {5, 0}, cut(1, 5, 0)},
      {"mode 2: overtime only as the job has it", own, day(), 8, {9, 1}, cut(1, 8, 1)},
      {"mode 2: no overtime of its own, no overtime", own, day(), 8, {10, 0}, cut(1, 8, 0)},
      {"mode 2: straight time used up, overtime free", own, booked(day(), 8), 8, {2, 0}, kMoveOn},
      {"mode 1: straight time used up, overtime taken", all, booked(day(), 8), 16, {2, 0}, cut(1, 0, 2)},
      {"mode 1: past the window", all, day(), 20.5f, {1, 0}, kMoveOn},
      {"mode 2: no overtime of its own and the day ended", own, day(), 16, {1, 0}, kMoveOn},
      // More than fits: straight time to the day end, overtime no more than the window.
      {"mode 1: the window limits the overtime", all, machines(day(), 1), 8, {20, 0}, cut(1, 8, 4)},
      {"mode 1: a late start, the rest of the window", all, booked(day(), 6, 0), 14, {20, 0}, cut(1, 2, 4)},
      {"mode 1: in overtime already, no straight time", all, booked(day(), 8, 1), 17, {9, 0}, cut(1, 0, 3)},
      {"mode 1: 0.5 hours of the window are cut", all, booked(day(), 8, 3.5f), 19.5f, {3, 0}, cut(1, 0, 0.5f)},
      {"mode 1: less than 0.5 hours are not", all, booked(day(), 8, 3.625f), 19.625f, {3, 0}, kMoveOn},
      {"mode 5: the job's overtime limits", Mode::kJobOvertimeIgnoringDueDates, day(), 8, {10, 1}, cut(1, 8, 1)},
  };
  expect_pieces(cases);
}

TEST(OvertimeRules, DailyBucketsWithSeveralMachines) {
  // Mode 4 here, where the one-machine test passes mode 1 under the same name; `own` stays mode 2.
  const Mode all = Mode::kAllOvertimeIgnoringDueDates;
  const Mode own = Mode::kJobOvertime;
  // Both machines together have 16 straight and 8 overtime hours. A step stays on one machine even
  // when the other is free: 11 hours become 8 + 3 on the first, and of 20 hours only 8 + 4 are
  // placed.
  const BucketFigures two = machines(day(), 2);
  const OvertimeCase cases[] = {
      {"fits the first machine's straight time", all, two, 8, {5, 0}, cut(1, 5, 0)},
      {"fits the machine with overtime", all, two, 8, {11, 0}, cut(1, 8, 3)},
      {"more than a machine: straight time and the window", all, two, 8, {20, 0}, cut(1, 8, 4)},
      {"the second machine once the first is full", all, booked(two, 8, 4), 8, {3, 0}, cut(2, 3, 0)},
      {"mode 2: the job's overtime limits", own, two, 8, {10, 1}, cut(1, 8, 1)},
      {"mode 2: without overtime of its own and no straight time left", own, booked(two, 16), 8, {2, 0}, kMoveOn},
      {"every machine full", all, booked(two, 16, 8), 8, {2, 0}, kMoveOn},
      // The first machine's straight time overbooked by 2 hours: no negative straight part, and
      // the overtime part no more than the need.
      {"an overbooked machine gives overtime only", all, booked(two, 10, 0), 8, {3, 0}, cut(1, 0, 3)},
  };
  expect_pieces(cases);
}

// Later buckets count hours left, not the clock: with 38 of 40 and 17 of 20 booked, a need of 6
// gets 2 + 3 and one hour remains unplaced. Mode 4 adds both parts of the need, so {30, 5} takes
// 35 straight hours. Free hours count together: 0.2 straight and 0.2 overtime are 0.4, too little
// to cut.
TEST(OvertimeRules, LaterBuckets) {
  const Mode all = Mode::kAllOvertimeIgnoringDueDates;
  const Mode own = Mode::kJobOvertimeIgnoringDueDates;
  const OvertimeCase cases[] = {
      {"mode 4: the straight time left, then overtime", all, booked(week(), 38, 17), 8, {6, 0}, cut(1, 2, 3)},
      {"mode 4: fits in straight time", all, week(), 8, {30, 5}, cut(1, 35, 0)},
      {"mode 5: straight time only without overtime of its own", own, booked(week(), 30), 8, {25, 0}, cut(1, 10, 0)},
      {"mode 5: overtime no more than the job's", own, booked(week(), 30), 8, {20, 3}, cut(1, 10, 3)},
      {"mode 5: no straight time left", own, booked(week(), 40), 8, {5, 0}, kMoveOn},
      {"mode 4: 0.4 hours free in all", all, booked(week(), 39.8f, 19.8f), 8, {5, 0}, kMoveOn},
      {"mode 4: straight time overbooked, overtime only", all, booked(week(), 42, 0), 8, {5, 0}, cut(1, 0, 5)},
      {"several: the machine's straight time", all, machines(week(), 2), 8, {6, 0}, cut(1, 6, 0)},
      {"several: within the day of the last start", all, booked(machines(week(), 2), 38), 8, {9, 0}, cut(1, 8, 1)},
      {"several: the machine's rest and overtime", all, booked(machines(week(), 2), 30), 8, {30, 0}, cut(1, 10, 4)},
  };
  expect_pieces(cases);
}

// The two calls differ only in the flag and must agree, also when no machine is free, as with 400
// hours booked on one machine. The test compares the answers with each other, not with a fixed
// machine number.
TEST(FirstFreeMachine, TheSearchOfManyMachinesFindsWhatTheWalkFinds) {
  for (int machines : {1, 2, 9, 100, 32767}) {
    // 32767 machines of 8 hours hold 262136, so the last two values leave one hour on the last
    // machine and then none.
    for (float booked : {0.0f, 8.0f, 8.004f, 8.01f, 400.0f, 262135.0f, 262136.0f}) {
      const float per = 8;
      // Free hours rise by 8 from each machine to the next, the order a search by halves depends
      // on. With 400 booked, machine 50 has 8 - (400 - 392) = 0 and machine 51 has 8.
      const auto free_of = [&](int m) { return per - (booked - static_cast<float>(m - 1) * per); };
      EXPECT_EQ(first_free_machine(machines, true, free_of), first_free_machine(machines, false, free_of))
          << machines << " machines, " << booked << " booked";
    }
  }
}

}  // namespace
}  // namespace shop::peltra
