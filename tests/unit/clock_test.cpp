/*
 * Fixes the date and time through environment variables and checks what the clock reads, how
 * pauses move it and which settings it refuses. Tests call fix, which sets the variables and then
 * resets the clock, and TearDown undoes both. With a key script set, a pause moves the clock
 * without waiting; without one it really sleeps, and a fixed time moves on as well.
 */
#include <gtest/gtest.h>

#include "tests/support/scoped_env.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/clock/clock.h"
#include "common/error/shop_error.h"
#include "common/format/date_text.h"

namespace shop {
namespace {

using shop::testing::ScopedEnv;

// A clock fixed at the given date and time, with or without a key script.
class FixedClock : public ::testing::Test {
 protected:
  // A null time leaves the system's time in use under a fixed date. For the script it is enough
  // that SHOP_KEYS is set, so an empty device serves. The reset comes last so that the clock
  // starts from the new settings.
  void fix(const char* date, const char* time, bool scripted) {
    date_.emplace("SHOP_TODAY", date);
    time_.emplace("SHOP_NOW", time);
    keys_.emplace("SHOP_KEYS", scripted ? "/dev/null" : nullptr);
    reset_clock();
  }
  void TearDown() override {
    keys_.reset();
    time_.reset();
    date_.reset();
    // Without this reset the next test could start from a time that pauses had moved.
    reset_clock();
  }

 private:
  std::optional<ScopedEnv> date_, time_, keys_;
};

// The steady clock is used because changes to the system time don't affect it.
double seconds_taken(void (*action)()) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(FixedClock, ReadsTheFixedDateAndTime) {
  fix("1999-03-07", "14:05:09", false);
  const ClockReading reading = now();
  EXPECT_EQ(reading.date, (CalendarDate{1999, 3, 7}));
  EXPECT_EQ(reading.time, (TimeOfDay{14, 5, 9}));
  EXPECT_EQ(seconds_since_midnight(), 14 * 3600 + 5 * 60 + 9);
  EXPECT_EQ(today_mm_dd_yy(), "03/07/99");
  EXPECT_EQ(today_mm_dd_yyyy(), "03-07-1999");
}

TEST_F(FixedClock, PauseUnderKeyScriptTakesNoTimeButMovesTheClock) {
  fix("1999-03-07", "10:00:00", true);
  EXPECT_LT(seconds_taken([] { pause_seconds(3600); }), 0.5);
  EXPECT_EQ(time_of_day(), (TimeOfDay{11, 0, 0}));
  pause_seconds(0.6);
  // 0.6 + 0.6 = 1.2, so one whole second shows. Dropping the fraction at each pause would leave
  // 11:00:00, and rounding each up would give 11:00:02.
  pause_seconds(0.6);  // fractions add up
  EXPECT_EQ(time_of_day(), (TimeOfDay{11, 0, 1}));
}

TEST_F(FixedClock, PauseWithoutKeyScriptSleepsAndMovesAFixedTime) {
  fix("1999-03-07", "10:00:00", false);
  EXPECT_GE(seconds_taken([] { pause_seconds(0.5); }), 0.5);
  pause_seconds(0.5);
  EXPECT_EQ(time_of_day(), (TimeOfDay{10, 0, 1}));
}

TEST_F(FixedClock, PausesCrossMidnightIntoTheNextDay) {
  fix("1999-12-31", "23:59:50", true);
  pause_seconds(15);
  EXPECT_EQ(today(), (CalendarDate{2000, 1, 1}));
  EXPECT_EQ(time_of_day(), (TimeOfDay{0, 0, 5}));

  // 2000 is divisible by 400 and so a leap year.
  fix("2000-02-28", "23:59:59", true);
  pause_seconds(1);
  EXPECT_EQ(today(), (CalendarDate{2000, 2, 29}));
}

// A wait "until the time of day has advanced by more than m minutes", written over the
// clock as a program writes it, ends across midnight and at once under a script.
TEST_F(FixedClock, TimedWaitEndsAcrossMidnight) {
  fix("1999-12-31", "23:59:55", true);
  const int start = seconds_since_midnight();
  int turns = 0;
  // Adding a day before the remainder keeps the result positive after midnight: from 86395 to 0 it
  // gives 5.
  auto elapsed = [&] { return (seconds_since_midnight() - start + 86400) % 86400; };
  // The wait ends at 13, the first value above 12; the limit of 100 turns stops the loop if the
  // clock stands still.
  while (elapsed() <= 12 && turns < 100) {
    pause_seconds(1);
    ++turns;
  }
  EXPECT_EQ(turns, 13);
  EXPECT_EQ(time_of_day(), (TimeOfDay{0, 0, 8}));
}

TEST_F(FixedClock, MalformedSettingsAreRefused) {
  const char* bad[][2] = {{"1999-13-01", "10:00:00"}, {"1999-02-29", "10:00:00"},
                          {"99-01-01", "10:00:00"},   {"1999-01-01", "24:00:00"},
                          {"1999-01-01", "9:00:00"}};
  for (const auto& setting : bad) {
    // This call is outside the try because the refusal is expected from now(), when the settings
    // are read.
    fix(setting[0], setting[1], true);
    try {
      now();
      ADD_FAILURE() << setting[0] << " " << setting[1] << " accepted";
    } catch (const ShopError& e) {
      EXPECT_EQ(e.number(), err::kIllegalFunctionCall);
    }
  }
}

TEST_F(FixedClock, DateAloneKeepsTheSystemTime) {
  fix("1999-03-07", nullptr, true);
  const std::time_t system_time = std::time(nullptr);
  std::tm local{};
  localtime_r(&system_time, &local);
  const int system_seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  EXPECT_EQ(today(), (CalendarDate{1999, 3, 7}));
  // The clock is read a moment after the system time, so up to 2 seconds either way are allowed;
  // one second back appears as 86399.
  const int difference = (seconds_since_midnight() - system_seconds + 86400) % 86400;
  EXPECT_TRUE(difference <= 2 || difference >= 86398) << difference;
}

}  // namespace
}  // namespace shop
