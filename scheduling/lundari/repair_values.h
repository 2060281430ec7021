#pragma once
// The values of a scheduled repair as the editor shows and changes them: the period's name and
// month, the times of day in hours and minutes, and the entries each field takes.
#include <optional>
#include <string>
#include <string_view>

#include "scheduling/lundari/maintenance_record.h"

namespace shop::lundari {

enum class PeriodKind { kMonthly, kQuarterly, kSpecificMonth };

// 13 monthly, above 20 quarterly, anything else (0 too) a specific month.
PeriodKind period_kind(int period);
// "MONTHLY", "QUARTERLY" or "SPECIFIC MONTH".
std::string_view period_name(int period);
// The month page 1 shows: the period itself for a specific month, period - 20 for quarterly.
int period_month(int period);

// The period chosen by letter: "A" monthly (13), "B" quarterly from January (21), "C" a specific
// month (1); nullopt for any other letter.
std::optional<int> period_of_letter(std::string_view letter);
// The period a month typed makes: for a specific month 1-12 that month, for quarterly 1-4
// period 20 + month; nullopt for other months, and always for a monthly period.
std::optional<int> period_with_month(int period, double month);

// The machine typed, when it is 1-10 or 99 (all machines).
std::optional<int> machine_entry(double machine);

// Weeks 1-4 and days 1-7 are taken; anything else is refused.
std::optional<int> week_entry(double week);
std::optional<int> day_entry(double day);

// A time of day in whole hours and minutes, rounded to the nearest minute (8.0833 is 8:05).
struct ClockTime {
  int hours = 0;
  int minutes = 0;
};
ClockTime clock_time(float time);

// The time with its whole hours replaced (hours 0-23; the minutes kept), or with its minutes
// replaced (minutes 0-59; the hours kept). nullopt refuses the entry.
std::optional<float> time_with_hours(float time, double hours);
std::optional<float> time_with_minutes(float time, double minutes);

}  // namespace shop::lundari
