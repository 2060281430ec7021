// The scheduler's calendar: day numbers with two-digit years read as 1983-2082, due dates, the
// time buckets and the date forms that name the schedule files.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scheduling/schedule_files/calendar.h"
#include "scheduling/schedule_files/schedule_file_names.h"

namespace shop::schedule {
namespace {

// Days count from 1, both ends included: 29 February 1984 is 365 + 31 + 29 = 425, and 1 January
// 1985 is 365 + 366 + 1 = 732.
TEST(DayNumber, CountsFromTheFirstOfJanuary1983) {
  struct Case {
    int yy, mm, dd, day;
  };
  const Case cases[] = {
      {83, 1, 1, 1},   {83, 12, 31, 365}, {84, 1, 1, 366},
      {84, 2, 29, 425}, {84, 3, 1, 426},   {85, 1, 1, 732},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(day_number(c.yy, c.mm, c.dd), c.day) << c.mm << "/" << c.dd << "/" << c.yy;
  }
}

// Checks add_days and day_number against each other over 36525 days, 25 of the years being leap
// years. ASSERT stops at the first gap, since every later day would fail with it.
TEST(DayNumber, EveryDayFrom1983To2082FollowsTheOneBefore) {
  CalendarDate date{1983, 1, 1};
  int expected = 1;
  while (date.year <= 2082) {
    ASSERT_EQ(day_number(date), expected) << date.year << "-" << date.month << "-" << date.day;
    // The hundred years make each two-digit year stand for one year only: 82 is 2082, and 2083
    // would read as 1983 again.
    ASSERT_EQ(day_number(date.year % 100, date.month, date.day), expected);
    date = add_days(date, 1);
    ++expected;
  }
}

TEST(DayNumber, TwoDigitYearsOfThe2000sCountAfterThoseOfThe1900s) {
  EXPECT_EQ(four_digit_year(83), 1983);
  EXPECT_EQ(four_digit_year(99), 1999);
  EXPECT_EQ(four_digit_year(0), 2000);
  EXPECT_EQ(four_digit_year(82), 2082);
  // Across the year ends, and 2000 is a leap year.
  EXPECT_EQ(day_number(0, 1, 1) - day_number(99, 12, 31), 1);
  // Two days apart because 29 February 2000 lies between them.
  EXPECT_EQ(day_number(0, 3, 1) - day_number(0, 2, 28), 2);
  EXPECT_EQ(day_number(27, 1, 1) - day_number(26, 12, 31), 1);
  // A job due next January, seen in December, is due in 21 days.
  EXPECT_EQ(due_day_number("01/08/27") - today_day_number({2026, 12, 18}), 21);
  EXPECT_EQ(today_day_number({1990, 5, 1}), day_number(90, 5, 1));
}

// The form is eight characters with fixed places: "1/05/90 " has the right length but its digits
// are shifted, so it is refused. The day is checked against its month and year, which is why 29
// February passes for 84 and 00 but not for 83.
TEST(DueDate, OnlyARealDayInTheFormMmDdYyIsADate) {
  struct Case {
    const char* text;
    std::optional<CalendarDate> date;
  };
  const Case cases[] = {
      {"01/05/90", CalendarDate{1990, 1, 5}},
      {"02/29/84", CalendarDate{1984, 2, 29}},
      {"02/29/00", CalendarDate{2000, 2, 29}},
      {"12/31/26", CalendarDate{2026, 12, 31}},
      {"1/5/90", std::nullopt},
      {"1/05/90 ", std::nullopt},
      {"13/01/90", std::nullopt},
      {"00/10/90", std::nullopt},
      {"01/00/90", std::nullopt},
      {"02/30/90", std::nullopt},
      {"02/29/83", std::nullopt},
      {"01-05-90", std::nullopt},
      {"01/05/9A", std::nullopt},
      {"01/05/901", std::nullopt},
      {"        ", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_due_date(c.text), c.date) << '"' << c.text << '"';
}

// Zero can stand for no date because the first real day is 1.
TEST(DueDate, ABlankOrUnreadableDueDateIsDayZero) {
  EXPECT_EQ(due_day_number("        "), 0);
  EXPECT_EQ(due_day_number("14/40/90"), 0);
  EXPECT_EQ(due_day_number("01/01/83"), 1);
}

// Days are offsets from today, so bucket 1 is day 0. kBucketDays[b] is the number of days up to
// the end of bucket b, and one less is its last day: 21 for bucket 15 gives day 20. Buckets 17 and
// 18 span 14 days each, bucket 19 spans 90.
TEST(Buckets, FourteenDaysThenWeeksAndTheRestOfTheHorizon) {
  struct Case {
    int bucket, first_day, last_day;
    bool daily;
  };
  const Case cases[] = {
      {1, 0, 0, true},    {2, 1, 1, true},    {14, 13, 13, true}, {15, 14, 20, false},
      {16, 21, 27, false}, {17, 28, 41, false}, {18, 42, 55, false}, {19, 56, 145, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bucket_first_day(c.bucket), c.first_day) << c.bucket;
    EXPECT_EQ(kBucketDays[c.bucket] - 1, c.last_day) << c.bucket;
    EXPECT_EQ(is_daily_bucket(c.bucket), c.daily) << c.bucket;
  }
}

TEST(ScheduleFileNames, FromTodayTheCostCentreAndTheBucketDate) {
  const CalendarDate today{2026, 12, 5};
  EXPECT_EQ(yymmdd(today), "261205");
  EXPECT_EQ(yyyymmdd(today), "20261205");
  EXPECT_EQ(availability_file_name(today), "AV261205.EST");
  EXPECT_EQ(availability_file_name({2000, 1, 9}), "AV000109.EST");
  EXPECT_EQ(cost_center_list_name(7), "CC7.EST");
  EXPECT_EQ(cost_center_list_name(45), "CC45.EST");
  EXPECT_EQ(day_list_name("20261205"), "DT261205.EST");
  EXPECT_EQ(day_list_name("19991231"), "DT991231.EST");
  EXPECT_EQ(day_list_name("        "), std::nullopt);
  EXPECT_EQ(day_list_name("20261/05"), std::nullopt);
  // The explicit length 8 keeps the zero bytes in the string; built from the literal alone it
  // would end after "2026" and test only a short text.
  EXPECT_EQ(day_list_name(std::string("2026\0\0\0\0", 8)), std::nullopt);
  EXPECT_EQ(day_list_name("12345"), std::nullopt);
}

}  // namespace
}  // namespace shop::schedule
