/*
 * Builds one reading of date and time in now(): the system's values, any fixed ones put over them,
 * then the pauses recorded so far. The settings come from the environment once, through
 * loaded_state(), into a ClockState that belongs to the current runtime. pause_seconds() adds to
 * the offset in that same state when time has to be moved on by hand, and the next now() turns it
 * into a later time and, past midnight, a later date.
 */
#include "common/clock/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "common/error/shop_error.h"
#include "common/runtime/runtime.h"

namespace shop {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

ClockState& state() { return runtime().clock; }

// Reads a number of exactly `width` digits at `pos`, or -1.
int digits_at(const std::string& text, std::size_t pos, std::size_t width) {
  // A text that is too short gives -1 here, so the parsers can call this before they have checked
  // the length.
  if (pos + width > text.size()) return -1;
  int value = 0;
  for (std::size_t i = pos; i < pos + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

[[noreturn]] void bad_setting(const char* name, const std::string& text) {
  throw ShopError(err::kIllegalFunctionCall, std::string(name) + " is malformed: " + text);
}

CalendarDate parse_date(const std::string& text) {
  const int year = digits_at(text, 0, 4);
  const int month = digits_at(text, 5, 2);
  const int day = digits_at(text, 8, 2);
  // Built even from a -1 and judged only below, where ok() turns away a day the month lacks:
  // 2023-02-29 is refused, 2024-02-29 accepted.
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || year < 0 || month < 0 ||
      day < 0 || !date.ok()) {
    bad_setting("SHOP_TODAY", text);
  }
  return {year, month, day};
}

int parse_time(const std::string& text) {
  const int hours = digits_at(text, 0, 2);
  const int minutes = digits_at(text, 3, 2);
  const int seconds = digits_at(text, 6, 2);
  if (text.size() != 8 || text[2] != ':' || text[5] != ':' || hours < 0 || hours > 23 ||
      minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
    bad_setting("SHOP_NOW", text);
  }
  return hours * 3600 + minutes * 60 + seconds;
}

ClockState& loaded_state() {
  ClockState& clock = state();
  if (clock.loaded) return clock;
  // Collected apart and assigned at the end, so a setting that throws leaves the clock unloaded
  // and the next call reads the environment again.
  ClockState fresh;
  const std::string date = env().variable("SHOP_TODAY").value_or("");
  if (!date.empty()) fresh.fixed_date = parse_date(date);
  const std::string time = env().variable("SHOP_NOW").value_or("");
  if (!time.empty()) fresh.fixed_seconds = parse_time(time);
  // Being set is enough here, even to an empty text, whereas an empty date or time counts as not
  // set.
  fresh.scripted = env().variable("SHOP_KEYS").has_value();
  fresh.loaded = true;
  clock = fresh;
  return clock;
}

}  // namespace

CalendarDate add_days(const CalendarDate& date, int days) {
  using namespace std::chrono;
  const year_month_day start{year(date.year), month(static_cast<unsigned>(date.month)),
                             day(static_cast<unsigned>(date.day))};
  // Counting in days carries over month and year ends: 2024-02-28 plus 2 gives 2024-03-01.
  const year_month_day moved{sys_days(start) + std::chrono::days(days)};
  return {static_cast<int>(moved.year()), static_cast<int>(static_cast<unsigned>(moved.month())),
          static_cast<int>(static_cast<unsigned>(moved.day()))};
}

ClockReading now() {
  const ClockState& clock = loaded_state();
  CalendarDate date;
  int seconds = 0;
  if (!clock.fixed_date || !clock.fixed_seconds) {
    const SystemTime system = env().system_time();
    date = {system.year, system.month, system.day};
    seconds = system.seconds_since_midnight;
  }
  if (clock.fixed_date) date = *clock.fixed_date;
  if (clock.fixed_seconds) seconds = *clock.fixed_seconds;

  // The offset keeps its fractions and only whole seconds count here, so two pauses of 0.5 add one
  // second. From 23:59:50 (86390) a pause of 15 gives 86405: one day on, at 00:00:05.
  const long long total = seconds + static_cast<long long>(std::floor(clock.pause_offset));
  const long long days = total / kSecondsPerDay;
  const int second_of_day = static_cast<int>(total % kSecondsPerDay);
  if (days != 0) date = add_days(date, static_cast<int>(days));
  return {date, {second_of_day / 3600, second_of_day / 60 % 60, second_of_day % 60}};
}

CalendarDate today() { return now().date; }

TimeOfDay time_of_day() { return now().time; }

int seconds_since_midnight() { return now().time.seconds_since_midnight(); }

void pause_seconds(double seconds) {
  ClockState& clock = loaded_state();
  // Written as a negation so that a NaN returns too, instead of reaching the sleep or the offset.
  if (!(seconds > 0)) return;
  if (!clock.scripted) env().sleep(seconds);
  // The system clock moved on by itself during a real sleep; a fixed time of day, or a pause
  // that took no time, is moved on here.
  if (clock.scripted || clock.fixed_seconds) clock.pause_offset += seconds;
}

void reset_clock() { state() = ClockState{}; }

}  // namespace shop
