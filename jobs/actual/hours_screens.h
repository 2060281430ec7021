#pragma once
// The three hours entry screens (preparation, presses, bindery), on which the hours worked
// since the last entry are added line by line and a cost centre's hours marked final.
#include "jobs/actual/hours_job.h"
#include "jobs/cost_centers/cost_center_names.h"

namespace shop::actual {

enum class HoursScreen { kPreparation = 1, kPresses = 2, kBindery = 3 };

// The message shown when an entry would take the to-date hours out of what the hours record
// holds.
inline constexpr const char* kHoursOutOfRangeMessage =
    "TO-DATE HOURS MUST STAY FROM 0 TO 327.67 - ENTRY NOT TAKEN";

// The lines of a screen: 12, 2 and 12.
int hours_screen_lines(HoursScreen screen);
// The slot that line L of a screen edits: L (L = 1-11) and 29 (L = 12) on screen 1, 11 + L on
// screen 2, 13 + L on screen 3.
int hours_screen_slot(HoursScreen screen, int line);
// A press line whose press number is 0, or a bindery line whose operation number is 0 or less,
// is empty: a blank row that cannot be chosen.
bool hours_line_is_empty(HoursScreen screen, int line, const HoursJob& job);

// Draws one screen: the job heading, the column heads in reversed colours and a row for each
// line from row 6.
void draw_hours_screen(HoursScreen screen, const HoursJob& job, const CostCenterNames& names);

// Edits line L of a screen: the added S.T. (column 48), the added O.T. (column 55) and the
// final flag (column 75, "F" marks, any other entry clears, nothing leaves it). An hours entry
// that would take the to-date hours below 0 or above 327.67 is refused with a message and
// taken again.
void edit_hours_line(HoursScreen screen, int line, HoursJob& job);

// Runs the screens from screen 1 on: an empty entry goes on to the next screen (not from
// screen 3), a line number edits that line, ESC on any screen returns (the caller prints the
// report and saves).
void enter_actual_hours(HoursJob& job, const CostCenterNames& names);

}  // namespace shop::actual
