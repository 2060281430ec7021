#pragma once
// What the clock keeps while a program runs (one per runtime, runtime.h): the settings read
// from the environment and the time the pauses have moved it on.
#include <optional>

#include "common/clock/clock.h"

namespace shop {

struct ClockState {
  bool loaded = false;
  std::optional<CalendarDate> fixed_date;
  std::optional<int> fixed_seconds;  // time of day at start, seconds since midnight
  bool scripted = false;             // SHOP_KEYS set: pauses take no real time
  double pause_offset = 0;           // seconds the pauses have moved the clock on
};

}  // namespace shop
