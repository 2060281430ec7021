#pragma once
// The scheduler's calendar: day numbers, the time buckets of its 146-day horizon, and the date
// forms that the schedule files carry.
//
// A day number counts days with 1 January 1983 as day 1. Dates carry two-digit years: 83 to 99
// are 1983 to 1999 and 00 to 82 are 2000 to 2082, and day numbers count the real days between
// them, leap days included, so that a job due next January is not taken in December for a job
// due long ago. Within 1983-2082 every year divisible by 4 is a leap year (2000 included).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/clock/clock.h"

namespace shop::schedule {

constexpr int kBucketCount = 19;
constexpr int kDailyBucketCount = 14;

// bucket_days: entry b (1-19) is one past the last day offset of bucket b, counted from today;
// entry 0 is 0, where bucket 1 begins. Bucket b covers the offsets kBucketDays[b - 1] to
// kBucketDays[b] - 1: buckets 1 to 14 are single days, 15 to 19 span 7, 7, 14, 14 and 90 days.
constexpr std::array<int, kBucketCount + 1> kBucketDays = {0,  1,  2,  3,  4,  5,  6,
                                                           7,  8,  9,  10, 11, 12, 13,
                                                           14, 21, 28, 42, 56, 146};

// Buckets 1-14, in which clock times count; in the later ones only hours of capacity do.
constexpr bool is_daily_bucket(int bucket) { return bucket >= 1 && bucket <= kDailyBucketCount; }

// The first day offset of bucket b (1-19).
constexpr int bucket_first_day(int bucket) { return kBucketDays[bucket - 1]; }

// The year a two-digit year stands for: 83-99 -> 1983-1999, 0-82 -> 2000-2082.
int four_digit_year(int two_digit_year);

// The day number of a date of 1983 to 2082 (month 1-12, day 1-31). A year before 1983 counts
// as 1983.
int day_number(const CalendarDate& date);

// The day number of a date given with a two-digit year.
int day_number(int two_digit_year, int month, int day);

// Today's day number, from the clock's date as its last two year digits give it.
int today_day_number(const CalendarDate& today);

// A due date "MM/DD/YY" of a real day: two digits each, separated by "/", month 1-12, the day
// within its month. Anything else is not a date.
std::optional<CalendarDate> parse_due_date(std::string_view text);

// The day number of a due date; 0 (before any today) when the text is blank or not a date.
int due_day_number(std::string_view text);

// The date `days` days after `date` (before it for a negative count): the clock's own.
using shop::add_days;

// The date forms of the schedule files: "yymmdd" names today's availability file, "yyyymmdd"
// is the bucket date of the availability records and the date of the schedule stamp.
std::string yymmdd(const CalendarDate& date);
std::string yyyymmdd(const CalendarDate& date);

}  // namespace shop::schedule
