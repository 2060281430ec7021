#pragma once
// The schedule stamp "SCHDATE.EST" (schedule_stamp_record in schedule_records.h).
#include <string_view>

#include "common/clock/clock.h"

namespace shop::schedule {

// Record 1 gets the single 0 (the scheduler ended other than by a normal finish); its bytes
// 4-7 and record 2 keep what they hold. The file is opened and closed again.
void write_cleared_stamp(std::string_view table_path);

// Record 2 gets the date of a normal finish, yyyymmdd. The file is opened and closed again.
void write_finish_stamp(std::string_view table_path, const CalendarDate& today);

}  // namespace shop::schedule
