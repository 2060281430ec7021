#pragma once
// The sorter's timed pause, by the time of day.
namespace shop::sorting {

// Shows the screen as it stands, then returns once the time of day has advanced by more than
// `minutes` (fractions allowed: 0.2 is 12 seconds). The clock counts whole seconds, so 0.2
// minutes ends after 13 of them and 0 after one; less than 0 returns at once. Passing midnight,
// where the time of day starts again at 0, does not end the pause early or make it last a day.
// It waits on the clock (no polling); under a key script the clock moves on without real time
// passing.
void pause_minutes(double minutes);

}  // namespace shop::sorting
