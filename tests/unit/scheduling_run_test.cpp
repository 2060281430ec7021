// Scheduling runs on a small shop in memory: the pieces each mode books for a job step, the
// bookings they leave in the availability and the earliest starts they leave for the job's next
// cost centre; gang runs, linked capacities, due-date reviews and the reset.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "scheduling/peltra/schedule_run.h"
#include "tests/unit/scheduling_fixture.h"

namespace shop::peltra {

// gtest finds this by argument-dependent lookup, so it must stand in the namespace of BookedPiece
// and not in the unnamed one below. Bucket and cost centre are bytes, which a stream would write
// as characters; int{} makes them print as numbers.
void PrintTo(const BookedPiece& p, std::ostream* out) {
  *out << "{bucket " << int{p.bucket} << ", cc " << int{p.cost_center} << ", machine " << p.machine
       << ", " << p.straight << " + " << p.overtime << " h, key " << p.job_part_key << ", lead "
       << p.gang_lead << ", late " << p.late << "}";
}

namespace {

using testing::bucket_date;
using testing::FixturePart;
using testing::fixture_inputs;
using testing::RecordingListener;

constexpr char Y = schedule::kYes;
constexpr char N = schedule::kNo;

// The optional arguments take late before lead, while BookedPiece is filled with lead before late:
// piece(1, 12, 4, 0, 11110, N, Y) is a gang lead's piece that is not late.
BookedPiece piece(int bucket, int cc, float straight, float overtime, float key, char late = N,
                  char lead = N, int machine = 1) {
  return BookedPiece{static_cast<std::uint8_t>(bucket), static_cast<std::uint8_t>(cc),
                     static_cast<std::int16_t>(machine), straight, overtime, key, lead, late};
}

// Equality is exact on the floats, which works because the hours in these tests are whole or end
// in .5 and so are stored without rounding.
struct Bookings {
  float straight, shared_straight, overtime, shared_overtime;
  friend bool operator==(const Bookings&, const Bookings&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Bookings& b) {
    return out << b.straight << "/" << b.shared_straight << "/" << b.overtime << "/" << b.shared_overtime;
  }
};

Bookings bookings(const ScheduleRun& run, int bucket, int cc) {
  const schedule::AvailabilityRecord& r = run.availability().at(bucket, cc);
  return {r.straight_booked, r.shared_straight_booked, r.overtime_booked, r.shared_overtime_booked};
}

// One job part (key 2610.4 x 10) in the press cost centre 12.
std::vector<FixturePart> press_job(float straight, float overtime, int due_in) {
  // The braces hold the key, the steps as cost centre, straight and overtime hours, and the due
  // date in days from today, so 0 is due today.
  return {{26104, {{12, straight, overtime}}, due_in}};
}

TEST(SchedulingRun, EachModeBooksTheStepAsItsRulesSay) {
  struct Case {
    const char* what;
    Mode mode;
    std::vector<FixturePart> parts;
    bool finished;
    std::vector<BookedPiece> pieces;
    Bookings first_bucket;
  };
  // A day has 8 straight hours, so ten hours make 8 in bucket 1 and 2 in bucket 2. With the job
  // due today the second piece is late: kNormal stops before booking it, kIgnoreDueDates books it
  // marked late, and kAllOvertime avoids it with 8 + 2 hours in bucket 1. With 9 + 1 hours only
  // the step's own overtime hour is used, so one straight hour still moves to bucket 2.
  const Case cases[] = {
      {"normal: fits the due date", Mode::kNormal, press_job(10, 0, 3), true,
       {piece(1, 12, 8, 0, 26104), piece(2, 12, 2, 0, 26104)}, {8, 8, 0, 0}},
      {"normal: late, stops at the menu", Mode::kNormal, press_job(10, 0, 0), false,
       {piece(1, 12, 8, 0, 26104)}, {8, 8, 0, 0}},
      {"ignoring due dates: late pieces marked", Mode::kIgnoreDueDates, press_job(10, 0, 0), true,
       {piece(1, 12, 8, 0, 26104), piece(2, 12, 2, 0, 26104, Y)}, {8, 8, 0, 0}},
      {"all overtime: fits the day", Mode::kAllOvertime, press_job(10, 0, 0), true,
       {piece(1, 12, 8, 2, 26104)}, {8, 8, 2, 2}},
      {"own overtime, ignoring due dates", Mode::kJobOvertimeIgnoringDueDates, press_job(9, 1, 0), true,
       {piece(1, 12, 8, 1, 26104), piece(2, 12, 1, 0, 26104, Y)}, {8, 8, 1, 1}},
      {"own overtime: late stops at the menu", Mode::kJobOvertime, press_job(9, 1, 0), false,
       {piece(1, 12, 8, 1, 26104)}, {8, 8, 1, 1}},
  };
  for (const Case& c : cases) {
    // Each case needs its own run: a pass leaves its bookings in the availability, where they
    // would take capacity from the next case.
    ScheduleRun run(fixture_inputs(c.parts));
    RecordingListener listener;
    const PassEnd end = run.run_pass(c.mode, listener);
    EXPECT_EQ(end.finished, c.finished) << c.what;
    if (!c.finished) {
      EXPECT_EQ(end.job_part_key, 26104) << c.what;
      EXPECT_EQ(end.cost_center, 12) << c.what;
    }
    EXPECT_EQ(run.pieces(), c.pieces) << c.what;
    EXPECT_EQ(bookings(run, 1, 12), c.first_bucket) << c.what;
  }
}

TEST(SchedulingRun, AStepThatDoesNotFitTheHorizonStopsTheRunOrIsDropped) {
  // 1,200 hours where 146 days give 1,168.
  for (Mode mode : {Mode::kNormal, Mode::kIgnoreDueDates}) {
    // The due date, 200 days off, lies beyond the 146 days, so kNormal stops for lack of room and
    // not for lateness.
    ScheduleRun run(fixture_inputs(press_job(1200, 0, 200)));
    RecordingListener listener;
    // Both modes leave the same 19 pieces; the 32 hours left over stop kNormal, while
    // kIgnoreDueDates drops them and finishes.
    EXPECT_EQ(run.run_pass(mode, listener).finished, mode == Mode::kIgnoreDueDates);
    EXPECT_EQ(run.pieces().size(), 19u);
    EXPECT_EQ(run.pieces().back(), piece(19, 12, 720, 0, 26104));
  }
}

TEST(SchedulingRun, AStepBeginsWhereTheJobsPreviousStepEnded) {
  // Typesetting 3 hours, then the press 6 hours: the press begins at 11:00 and runs to the day
  // end, the last hour the next day.
  ScheduleRun run(fixture_inputs({{12340, {{1, 3, 0}, {12, 6, 0}}, 10}}));
  RecordingListener listener;
  ASSERT_TRUE(run.run_pass(Mode::kNormal, listener).finished);
  EXPECT_EQ(run.pieces(), (std::vector<BookedPiece>{piece(1, 1, 3, 0, 12340), piece(1, 12, 5, 0, 12340),
                                                    piece(2, 12, 1, 0, 12340)}));
  // The start left for the next cost centre is the end of the last piece: one hour from 8:00 in
  // bucket 2 gives 9.
  const RunJobPart& part = run.parts()[0];
  EXPECT_EQ(part.earliest_start_time, 9);
  EXPECT_EQ(part.earliest_start_date.text(), bucket_date(2));
  EXPECT_EQ(bookings(run, 1, 1), (Bookings{3, 3, 0, 0}));
  EXPECT_EQ(bookings(run, 2, 12), (Bookings{1, 1, 0, 0}));
}

TEST(SchedulingRun, AnEarliestStartHoldsTheStepBackAndASecondJobWaitsForTheFirst) {
  testing::FixturePart first{11110, {{12, 2, 0}}, 30};
  testing::FixturePart second{22220, {{12, 2, 0}}, 30};
  RunInputs inputs = fixture_inputs({first, second});
  inputs.parts[0].earliest_start_date = BucketDate::of(bucket_date(3));
  inputs.parts[0].earliest_start_time = 13;
  ScheduleRun run(std::move(inputs));
  RecordingListener listener;
  ASSERT_TRUE(run.run_pass(Mode::kNormal, listener).finished);
  // Pieces stand in the order they are booked, not by date. The second job still goes into bucket
  // 1, from 8:00 to 10:00, because the first one's booking in bucket 3 leaves that day free.
  EXPECT_EQ(run.pieces(), (std::vector<BookedPiece>{piece(3, 12, 2, 0, 11110), piece(1, 12, 2, 0, 22220)}));
  EXPECT_EQ(run.parts()[0].earliest_start_time, 15);
  EXPECT_EQ(run.parts()[1].earliest_start_time, 10);
}

TEST(SchedulingRun, APieceOfHalfAnHourOrLessIsNotCutFromAPartlyUsedBucket) {
  // The first job leaves exactly 0.5 hours of the day: the second, of 3 hours, moves on whole.
  ScheduleRun run(fixture_inputs({{11110, {{12, 7.5f, 0}}, 30}, {22220, {{12, 3, 0}}, 30},
                                  {33330, {{12, 0.5f, 0}}, 30}}));
  RecordingListener listener;
  ASSERT_TRUE(run.run_pass(Mode::kNormal, listener).finished);
  // The third job's half hour does go into bucket 1: the whole step fits there, so nothing is cut.
  EXPECT_EQ(run.pieces(), (std::vector<BookedPiece>{piece(1, 12, 7.5f, 0, 11110), piece(2, 12, 3, 0, 22220),
                                                    piece(1, 12, 0.5f, 0, 33330)}));
}

TEST(SchedulingRun, AGangLeadBooksItsHoursAndItsPartnerNoneInThatCostCentre) {
  RunInputs inputs = fixture_inputs({{11110, {{1, 1, 0}, {12, 4, 0}}, 30}, {22220, {{1, 1, 0}, {12, 4, 0}}, 30}});
  // An entry is cost centre, lead, partner. This gang holds in cost centre 12 only, so both jobs
  // still book their hour in cost centre 1.
  inputs.gangs = GangRoles({{12, 11110, 22220}});
  ScheduleRun run(std::move(inputs));
  RecordingListener listener;
  ASSERT_TRUE(run.run_pass(Mode::kNormal, listener).finished);
  EXPECT_EQ(run.pieces(), (std::vector<BookedPiece>{piece(1, 1, 1, 0, 11110), piece(1, 1, 1, 0, 22220),
                                                    piece(1, 12, 4, 0, 11110, N, Y)}));
}

TEST(GangRoles, ALeadIsNeverAPartner) {
  // Roles belong to one cost centre: 100 leads in 12 but is the partner in 13.
  const GangRoles roles({{12, 100, 110}, {12, 110, 120}, {13, 120, 100}, {14.5f, 100, 130}});
  EXPECT_EQ(roles.role(12, 100), GangRole::kLead);
  EXPECT_EQ(roles.role(12, 110), GangRole::kLead);  // named as partner before, lead after
  EXPECT_EQ(roles.role(12, 120), GangRole::kPartner);
  EXPECT_EQ(roles.role(13, 100), GangRole::kPartner);
  EXPECT_EQ(roles.role(13, 110), GangRole::kNone);
  EXPECT_EQ(roles.role(14, 130), GangRole::kNone);  // a cost centre that is no whole number
}

TEST(SchedulingRun, ALinkedCostCentreSharesTheCapacityOfTheCentreItIsLinkedTo) {
  RunInputs inputs = fixture_inputs({{11110, {{12, 6, 0}}, 30}, {22220, {{13, 6, 0}}, 30}});
  // The link is kept per bucket, so it is set in each of them.
  for (int b = 1; b <= schedule::kBucketCount; ++b) inputs.availability.at(b, 13).linked_cost_center = 12;
  ScheduleRun run(std::move(inputs));
  RecordingListener listener;
  ASSERT_TRUE(run.run_pass(Mode::kNormal, listener).finished);
  EXPECT_EQ(run.pieces(), (std::vector<BookedPiece>{piece(1, 12, 6, 0, 11110), piece(1, 13, 2, 0, 22220),
                                                    piece(2, 13, 4, 0, 22220)}));
  // Own hours stay with the centre that does the work, while shared hours gather at the centre
  // linked to: bucket 1 has 6 + 2 = 8 shared hours under 12 and none under 13, and the 4 hours
  // moved to bucket 2 show under 12 as shared only.
  EXPECT_EQ(bookings(run, 1, 12), (Bookings{6, 8, 0, 0}));
  EXPECT_EQ(bookings(run, 1, 13), (Bookings{2, 0, 0, 0}));
  EXPECT_EQ(bookings(run, 2, 12), (Bookings{0, 4, 0, 0}));
}

TEST(SchedulingRun, ALinkThatIsNoCostCentreSkipsTheStepWithAMessage) {
  RunInputs inputs = fixture_inputs({{11110, {{12, 6, 0}, {13, 2, 0}}, 30}});
  // Only bucket 1 carries this link, yet the whole step is dropped and not moved to bucket 2.
  inputs.availability.at(1, 12).linked_cost_center = 99;
  ScheduleRun run(std::move(inputs));
  RecordingListener listener;
  ASSERT_TRUE(run.run_pass(Mode::kNormal, listener).finished);
  EXPECT_EQ(run.pieces(), (std::vector<BookedPiece>{piece(1, 13, 2, 0, 11110)}));
  ASSERT_EQ(listener.skipped.size(), 1u);
  EXPECT_EQ(listener.skipped[0], "JOB 1111 IN COST CENTER 12 SKIPPED: LINKED COST CENTER 99 IS NO COST CENTER");
}

TEST(SchedulingRun, AJobDueBeforeTodayIsReviewedOnceAndKeepsItsNewDate) {
  ScheduleRun run(fixture_inputs({{11110, {{1, 1, 0}, {12, 1, 0}}, -3}, {22220, {{12, 1, 0}}, 5}}));
  RecordingListener listener;
  // The review answers with today as the new due date; both one-hour steps fit today, so the pass
  // can finish.
  listener.new_due_in = 0;
  ASSERT_TRUE(run.run_pass(Mode::kNormal, listener).finished);
  // One entry for a job of two steps: the second step meets the new date and asks no more.
  EXPECT_EQ(listener.reviewed, (std::vector<std::int64_t>{2}));
  EXPECT_EQ(run.group(0).due_day, run.today());
}

TEST(SchedulingRun, TheResetClearsBookingsStartsAndPiecesSoThatANewPassStartsAfresh) {
  const std::vector<FixturePart> parts = {{11110, {{1, 3, 0}, {12, 10, 0}}, 0}, {22220, {{12, 4, 0}}, 30}};
  ScheduleRun run(fixture_inputs(parts));
  RecordingListener listener;
  // The press step begins at 11:00, after typesetting, so only 5 of its 10 hours fit before the
  // due date; the stop leaves bookings for the reset to clear.
  ASSERT_FALSE(run.run_pass(Mode::kNormal, listener).finished);
  run.reset();
  EXPECT_TRUE(run.pieces().empty());
  EXPECT_EQ(bookings(run, 1, 1), (Bookings{0, 0, 0, 0}));
  EXPECT_EQ(bookings(run, 1, 12), (Bookings{0, 0, 0, 0}));
  EXPECT_EQ(run.parts()[0].earliest_start_time, 0);
  EXPECT_EQ(run.parts()[0].earliest_start_date.text(), schedule::kNoEarliestDate);

  ASSERT_TRUE(run.run_pass(Mode::kAllOvertimeIgnoringDueDates, listener).finished);
  // A new run from the same parts is the yardstick: bookings or starts left over in the reset run
  // would move its pieces.
  ScheduleRun fresh(fixture_inputs(parts));
  ASSERT_TRUE(fresh.run_pass(Mode::kAllOvertimeIgnoringDueDates, listener).finished);
  EXPECT_EQ(run.pieces(), fresh.pieces());
}

TEST(SchedulingRun, TheCostCentresComeInTheirOrder) {
  RunInputs inputs = fixture_inputs({{11110, {{22, 1, 0}, {23, 1, 0}}, 30}});
  // 22 gets 45, 23 gets 44 and so on, which puts cost centre 23 before 22 although the job lists
  // 22 first.
  for (int p = 22; p <= 45; ++p) inputs.order[static_cast<std::size_t>(p)] = 67 - p;  // 45 down to 22
  ScheduleRun run(std::move(inputs));
  RecordingListener listener;
  ASSERT_TRUE(run.run_pass(Mode::kNormal, listener).finished);
  EXPECT_EQ(run.pieces(), (std::vector<BookedPiece>{piece(1, 23, 1, 0, 11110), piece(1, 22, 1, 0, 11110)}));
}

}  // namespace
}  // namespace shop::peltra
