/*
 * Waits by the time of day, adding up whole seconds until the limit is passed.
 */
#include "sorting/pause.h"

#include <cmath>

#include "common/clock/clock.h"
#include "common/console/console.h"

namespace shop::sorting {

namespace {
constexpr int kSecondsPerDay = 24 * 60 * 60;
}  // namespace

void pause_minutes(double minutes) {
  console().show();
  const double limit = minutes * 60;
  int last = seconds_since_midnight();
  long elapsed = 0;
  while (!(static_cast<double>(elapsed) > limit)) {
    // The first whole second past the limit.
    pause_seconds(std::floor(limit) + 1 - static_cast<double>(elapsed));
    const int now = seconds_since_midnight();
    // Adding a day before the remainder carries the count over midnight: from 86399 to 1 the
    // difference is -86398, which gives 2.
    elapsed += (now - last + kSecondsPerDay) % kSecondsPerDay;
    last = now;
  }
}

}  // namespace shop::sorting
