// The shop's capacity table and the availability that the hours-available stand-in writes from
// it.
#include <gtest/gtest.h>

#include <string>

#include "standins/capacity_table.h"
#include "tests/unit/scheduling_fixture.h"

namespace shop::standins {
namespace {

// After the centre come machines, day start, day end, overtime hours and seven places from Monday
// to Sunday, where a dash is a day off. The lines for 12, 13 and 30 must follow the range 1-45 to
// replace its values.
const char* const kTable = R"(# hours available
centre 1-45   1  8 16  2  MTWTF--
centre 12     2  7.5 15.5  4  MTWTFS-   # two presses, Saturdays too
centre 13     1  8 16  4  MTWTF--  link 12
centre 30     0  8 16  0  -------
)";

TEST(CapacityTable, RangesAndLaterLinesOverride) {
  const CapacityTable table = parse_capacity_table(kTable);
  EXPECT_EQ(table[1].machines, 1);
  EXPECT_EQ(table[45].overtime, 2);
  EXPECT_EQ(table[12].machines, 2);
  EXPECT_EQ(table[12].day_start, 7.5f);
  EXPECT_TRUE(table[12].works[5]);
  EXPECT_FALSE(table[12].works[6]);
  EXPECT_EQ(table[13].link, 12);
  EXPECT_EQ(table[30].machines, 0);
  // A centre that no line names has no machines, and a table of comments and blank lines is no
  // error.
  EXPECT_EQ(parse_capacity_table("# nothing\n\n")[5].machines, 0);
}

// The whole message is compared, so its wording and the line number, counted from 1, are fixed
// here. "nan" needs a case of its own: common number parsers accept it, and every ordering
// comparison with it is false.
TEST(CapacityTable, ALineThatCannotBeReadIsNamed) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"centre 1 1 8 16 2 MTWTF--\nline 2", "line 2: \"line\" is not \"centre\""},
      {"centre 46 1 8 16 2 MTWTF--", "line 1: cost centre 46 is not 1-45"},
      {"centre 5-3 1 8 16 2 MTWTF--", "line 1: range 5-3 runs backwards"},
      {"centre 1 X 8 16 2 MTWTF--", "line 1: machines \"X\" is no whole number"},
      {"centre 1 1 8 6 2 MTWTF--", "line 1: the day ends before it starts"},
      {"centre 1 1 8 16 -1 MTWTF--", "line 1: overtime \"-1\" is no number of hours"},
      {"centre 1 1 8 nan 2 MTWTF--", "line 1: day end \"nan\" is no number of hours"},
      {"centre 1 1 8 16 2 MTWTF", "line 1: days \"MTWTF\" are not seven places, Monday to Sunday"},
      {"centre 1 1 8 16 2 MTWTF-- link", "line 1: not: centre N MACHINES START END OVERTIME DAYS [link N]"},
  };
  for (const Case& c : cases) {
    try {
      parse_capacity_table(c.text);
      // Reached only if the parser throws nothing; an exception of another type passes the catch
      // and fails the test as well.
      ADD_FAILURE() << "read: " << c.text;
    } catch (const CapacityTableError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// Capacity is days worked times hours times machines. Centre 12 in bucket 15 works 6 days: 6 * 8 *
// 2 = 96 straight and 6 * 4 * 2 = 48 overtime. The 90 days of bucket 19 are 12 weeks with 60
// working days, then Thursday to Tuesday with 4 more: 64 * 8 = 512.
TEST(CapacityTable, TheAvailabilityCountsTheDaysWorkedInEachBucket) {
  // Thursday 10 December 2026: bucket 3 is Saturday, bucket 15 the seven days from Thursday
  // 24 December, bucket 19 the 90 days from 4 February 2027.
  const schedule::AvailabilityTable a =
      availability_from_capacity(parse_capacity_table(kTable), testing::kScheduleToday);
  struct Case {
    int bucket, cc;
    const char* date;
    float straight, overtime;
  };
  const Case cases[] = {
      {1, 1, "20261210", 8, 2},     {3, 1, "20261212", 0, 0},     {3, 12, "20261212", 16, 8},
      {5, 12, "20261214", 16, 8},   {15, 1, "20261224", 40, 10},  {15, 12, "20261224", 96, 48},
      {19, 1, "20270204", 512, 128}, {1, 30, "20261210", 0, 0},
  };
  for (const Case& c : cases) {
    const schedule::AvailabilityRecord& r = a.at(c.bucket, c.cc);
    EXPECT_EQ(r.bucket_date, c.date) << c.bucket << "/" << c.cc;
    EXPECT_EQ(r.straight_capacity, c.straight) << c.bucket << "/" << c.cc;
    EXPECT_EQ(r.overtime_capacity, c.overtime) << c.bucket << "/" << c.cc;
    // The shared capacities equal the centre's own, also for centre 12, to which centre 13 is
    // linked.
    EXPECT_EQ(r.shared_straight_capacity, c.straight) << c.bucket << "/" << c.cc;
    EXPECT_EQ(r.shared_overtime_capacity, c.overtime) << c.bucket << "/" << c.cc;
    EXPECT_EQ(r.straight_booked + r.overtime_booked, 0);
  }
  EXPECT_EQ(a.at(1, 12).machines, 2);
  EXPECT_EQ(a.at(1, 12).day_start, 7.5f);
  EXPECT_EQ(a.at(1, 12).day_end, 15.5f);
  EXPECT_EQ(a.at(1, 12).overtime_window, 4);
  EXPECT_EQ(a.at(1, 13).linked_cost_center, 12);
}

}  // namespace
}  // namespace shop::standins
