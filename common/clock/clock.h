#pragma once
// The system clock: today's date and the time of day, and the pauses that wait on them.
//
// Tests and key scripts fix the clock through the environment, read on first use:
//   SHOP_TODAY=YYYY-MM-DD   today's date
//   SHOP_NOW=HH:MM:SS       the time of day at start
// Either may be set alone; the other part comes from the system clock. A fixed time of day
// stands still except for the pauses below, which move it on.
//
// Pauses never poll: pause_seconds() sleeps, and when SHOP_KEYS is set (a key script drives
// the program) it takes no real time at all. Either way the clock's time of day moves on by
// the pause, so a program that waits "until the time of day has advanced by m minutes" can
// loop over now() with a pause in each turn and ends at once under a script, also across
// midnight, where the time of day starts again at 0 and the date moves to the next day.
namespace shop {

struct CalendarDate {
  int year = 0;   // four digits
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  bool operator==(const CalendarDate&) const = default;
};

struct TimeOfDay {
  int hours = 0;    // 0 to 23
  int minutes = 0;  // 0 to 59
  int seconds = 0;  // 0 to 59
  int seconds_since_midnight() const { return hours * 3600 + minutes * 60 + seconds; }
  bool operator==(const TimeOfDay&) const = default;
};

// Date and time of day read together, so that both belong to the same moment.
struct ClockReading {
  CalendarDate date;
  TimeOfDay time;
};

// The clock as it stands: the system's local time, or the fixed values, plus the pauses
// taken so far. A malformed SHOP_TODAY or SHOP_NOW throws ShopError 5 (illegal function call).
ClockReading now();
CalendarDate today();
// The date `days` days after `date` (before it for a negative count), on the real calendar.
CalendarDate add_days(const CalendarDate& date, int days);
TimeOfDay time_of_day();
int seconds_since_midnight();

// Waits `seconds` (fractions allowed; 0 or less returns at once). Sleeps unless SHOP_KEYS is
// set; either way the clock has moved on by `seconds` when it returns.
void pause_seconds(double seconds);

// For tests: forgets the environment read so far and the pauses taken; the next call reads
// SHOP_TODAY, SHOP_NOW and SHOP_KEYS again.
void reset_clock();

}  // namespace shop
