/*
 * Turns dates into day numbers that can be compared and subtracted, and into the digit strings
 * used in the schedule files. Two-digit years pass through one pivot, whether they come from a due
 * date or from the clock, so both land on the same scale. Due-date text is checked completely
 * before any arithmetic is done on it.
 */
#include "scheduling/schedule_files/calendar.h"

#include <cstdio>

namespace shop::schedule {

namespace {

constexpr int kFirstYear = 1983;
constexpr int kPivot = 83;  // two-digit years below it are of the 2000s
constexpr std::array<int, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool is_leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int days_in_month(int year, int month) {
  return month == 2 && is_leap(year) ? 29 : kMonthLengths[month - 1];
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int two_digits(std::string_view text, std::size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}  // namespace

int four_digit_year(int two_digit_year) {
  return two_digit_year < kPivot ? 2000 + two_digit_year : 1900 + two_digit_year;
}

int day_number(const CalendarDate& date) {
  // Only the year is raised; month and day still count, so 29 February 1980 gives 31 + 29 = 60.
  const int year = date.year < kFirstYear ? kFirstYear : date.year;
  // The days of the whole years since 1983, one more for each leap year among them.
  int days = 365 * (year - kFirstYear);
  // For 1 March 1985: 2 x 365 = 730, plus 1 for 1984, plus 31 + 28 for the months, plus 1 is 791.
  for (int y = kFirstYear; y < year; ++y) days += is_leap(y) ? 1 : 0;
  // The bound of 12 keeps the month table index in range when the month is too large.
  for (int m = 1; m < date.month && m <= 12; ++m) days += days_in_month(year, m);
  return days + date.day;
}

int day_number(int two_digit_year, int month, int day) {
  return day_number(CalendarDate{four_digit_year(two_digit_year), month, day});
}

int today_day_number(const CalendarDate& today) {
  // Dropping the century folds a clock year outside the range into it: 1980 becomes 2080.
  return day_number(today.year % 100, today.month, today.day);
}

std::optional<CalendarDate> parse_due_date(std::string_view text) {
  // The length is tested first, so that the fixed positions read below exist.
  if (text.size() != 8 || text[2] != '/' || text[5] != '/') return std::nullopt;
  for (std::size_t at : {0, 1, 3, 4, 6, 7}) {
    if (!is_digit(text[at])) return std::nullopt;
  }
  const int month = two_digits(text, 0);
  const int day = two_digits(text, 3);
  // The year must be known before the day is checked: "02/29/84" passes, "02/29/83" does not.
  const int year = four_digit_year(two_digits(text, 6));
  if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) return std::nullopt;
  return CalendarDate{year, month, day};
}

int due_day_number(std::string_view text) {
  const std::optional<CalendarDate> date = parse_due_date(text);
  return date ? day_number(*date) : 0;
}

std::string yymmdd(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%02d", date.year % 100, date.month % 100,
                date.day % 100);
  return text;
}

std::string yyyymmdd(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.year % 10000, date.month % 100,
                date.day % 100);
  return text;
}

}  // namespace shop::schedule
