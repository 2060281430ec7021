/*
 * Converts between what the editor shows or takes and what the repair holds. A period is one
 * number that carries both its kind and its month; period_kind tells the kinds apart, and
 * period_name, period_month and period_with_month build on it. Typed numbers pass through
 * whole_in_range, and an empty result refuses the entry.
 */
#include "scheduling/lundari/repair_values.h"

#include <cmath>

namespace shop::lundari {

namespace {

// A whole number from first to last, else nullopt.
std::optional<int> whole_in_range(double value, int first, int last) {
  // Comparing with floor turns away 2.5 and also NaN, which equals nothing; the range test comes
  // before the cast, so the value fits an int.
  if (value != std::floor(value) || value < first || value > last) return std::nullopt;
  return static_cast<int>(value);
}

constexpr int kAllMachines = 99;
constexpr int kMinutesPerHour = 60;

}  // namespace

PeriodKind period_kind(int period) {
  if (period == period::kMonthly) return PeriodKind::kMonthly;
  if (period > period::kQuarterlyBase) return PeriodKind::kQuarterly;
  return PeriodKind::kSpecificMonth;
}

std::string_view period_name(int period) {
  switch (period_kind(period)) {
    case PeriodKind::kMonthly: return "MONTHLY";
    case PeriodKind::kQuarterly: return "QUARTERLY";
    case PeriodKind::kSpecificMonth: break;
  }
  return "SPECIFIC MONTH";
}

int period_month(int period) {
  return period_kind(period) == PeriodKind::kQuarterly ? period - period::kQuarterlyBase : period;
}

std::optional<int> period_of_letter(std::string_view letter) {
  if (letter == "A") return period::kMonthly;
  if (letter == "B") return period::kFirstQuarterly;
  if (letter == "C") return 1;
  return std::nullopt;
}

std::optional<int> period_with_month(int period, double month) {
  switch (period_kind(period)) {
    case PeriodKind::kMonthly:
      return std::nullopt;
    case PeriodKind::kQuarterly: {
      const std::optional<int> start = whole_in_range(month, 1, period::kLastQuarterStart);
      if (!start) return std::nullopt;
      return period::kQuarterlyBase + *start;
    }
    case PeriodKind::kSpecificMonth:
      break;
  }
  return whole_in_range(month, 1, period::kLastMonth);
}

std::optional<int> machine_entry(double machine) {
  // 99 lies outside 1 to 10, so it has to be let through before the range test.
  if (machine == kAllMachines) return kAllMachines;
  return whole_in_range(machine, 1, 10);
}

std::optional<int> week_entry(double week) { return whole_in_range(week, 1, 4); }
std::optional<int> day_entry(double day) { return whole_in_range(day, 1, 7); }

ClockTime clock_time(float time) {
  // Rounds the whole time to minutes before splitting it: 7.9999 becomes 480 minutes and so 8:00,
  // where rounding the minutes alone would give 7:60.
  const long minutes = std::lround(static_cast<double>(time) * kMinutesPerHour);
  return {static_cast<int>(minutes / kMinutesPerHour), static_cast<int>(minutes % kMinutesPerHour)};
}

std::optional<float> time_with_hours(float time, double hours) {
  const std::optional<int> whole = whole_in_range(hours, 0, 23);
  if (!whole) return std::nullopt;
  const float minutes_part = time - std::floor(time);
  return static_cast<float>(*whole) + minutes_part;
}

std::optional<float> time_with_minutes(float time, double minutes) {
  const std::optional<int> whole = whole_in_range(minutes, 0, kMinutesPerHour - 1);
  if (!whole) return std::nullopt;
  // Divides as floats because 30 / 60 in whole numbers would be 0; 5 minutes become about 0.0833,
  // which clock_time rounds back to 5.
  return std::floor(time) + static_cast<float>(*whole) / static_cast<float>(kMinutesPerHour);
}

}  // namespace shop::lundari
