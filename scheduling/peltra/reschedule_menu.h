#pragma once
// cannot_schedule_menu: the re-schedule menu, shown when a job step cannot be placed or has
// become late in modes 0, 1 and 2.
#include "scheduling/peltra/schedule_mode.h"

namespace shop::peltra {

// The step that stopped the pass heads the screen; the five scheduling options follow, the
// one of the current mode marked, then the other two. Returns the choice, 1 to 7; a key that
// is none of them asks again; ESC returns 0.
int cannot_schedule_menu(float job_part_key, int cost_center, Mode mode);

}  // namespace shop::peltra
