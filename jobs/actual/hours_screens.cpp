/*
 * Adds newly worked hours to a job part held in memory; nothing here writes the job file.
 * enter_actual_hours draws a screen and hands control to line_menu, whose items call
 * edit_hours_line for the chosen line. Drawing, choosing and editing all find their table slot
 * through hours_screen_slot, so a change to that mapping reaches all three. The final mark has no
 * field of its own here: editing sets it through the sign of the estimated hours.
 */
#include "jobs/actual/hours_screens.h"

#include <cmath>
#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/error/shop_error.h"
#include "common/format/number_pattern.h"
#include "common/forms/change_menu.h"
#include "common/forms/colours.h"
#include "common/frame/field_editor.h"
#include "jobs/actual/actual_steps.h"
#include "jobs/actual/job_heading.h"
#include "jobs/entry/leading_number.h"
#include "common/records/hours_record.h"

namespace shop::actual {

namespace {

constexpr int kFirstLineRow = 6;
constexpr int kPromptRow = 20;
constexpr int kMessageRow = 22;
constexpr int kHoursFieldWidth = 6;
constexpr int kNameWidth = 15;
constexpr int kEstimatedColumn = 20;
constexpr int kToDateColumn = 34;
constexpr int kToDateOvertimeColumn = 41;
constexpr int kAddedColumn = 48;
constexpr int kAddedOvertimeColumn = 55;
constexpr int kFinalColumn = 75;

int row_of(int line) { return kFirstLineRow + line - 1; }

// The pattern is 6 characters wide, the same as the entry field. The column constants depend on
// it: to-date S.T. at 34 plus 6 and one blank puts O.T. at 41, and 48 leads to 55 in the same way.
std::string hours_text(float hours) { return format_using("###.##", hours); }

void draw_column_heads() {
  forms::print_reversed_at(4, 1, " COST CENTER ");
  forms::print_reversed_at(4, 20, "  ESTIMATED  ");
  forms::print_reversed_at(4, 34, "   TODATE    ");
  forms::print_reversed_at(4, 48, " ADD'L.HRS WORKED ");
  forms::print_reversed_at(4, 69, " <F>INAL ");
  forms::print_reversed_at(5, 20, " S.T. / O.T. ");
  forms::print_reversed_at(5, 34, " S.T. / O.T. ");
  forms::print_reversed_at(5, 48, "   S.T. / O.T.    ");
}

// The cut to 15 keeps the row in step: two digits, a blank and 15 characters end at column 18,
// before the estimate at column 20.
std::string line_name(HoursScreen screen, int line, const HoursJob& job, const CostCenterNames& names) {
  return slot_name(hours_screen_slot(screen, line), job, names).substr(0, kNameWidth);
}

void draw_line(HoursScreen which, int line, const HoursJob& job, const CostCenterNames& names) {
  if (hours_line_is_empty(which, line, job)) return;
  Screen& screen = console().screen();
  const int row = row_of(line);
  const HoursTableSlot& slot = job.hours[hours_screen_slot(which, line)];
  const SlotHours& hours = slot.stored;
  screen.print_at(row, 1, format_using("##", line) + " " + line_name(which, line, job, names));
  screen.print_at(row, kEstimatedColumn,
                  hours_text(std::fabs(hours.estimated_straight)) + " " + hours_text(hours.estimated_overtime));
  screen.print_at(row, kToDateColumn, hours_text(hours.to_date_straight) + " " + hours_text(hours.to_date_overtime));
  screen.print_at(row, kAddedColumn, hours_text(slot.added_straight) + " " + hours_text(slot.added_overtime));
  if (hours.is_final()) screen.print_at(row, kFinalColumn, "F");
}

// Takes one added-hours entry at the field's place: the hours to add (0 for an empty entry).
// An entry that would take the to-date hours out of 0..327.67 is refused and taken again.
float take_added_hours(int row, int column, float to_date) {
  Screen& screen = console().screen();
  for (;;) {
    screen.locate(row, column);
    const FieldEntry entry = edit_field(kHoursFieldWidth);
    // An empty entry counts as 0, so both hours fields can be passed over to reach the final flag.
    const float added = entry.text.empty() ? 0 : leading_number(entry.text);
    // Judged in the hundredths the record keeps: sums of typed tenths leave binary crumbs, so
    // .7 less .1 less .6 is a hair below 0 and still stores as 0.
    const float after = to_date + added;
    // An entry of 0 is taken without a range check, so a line whose to-date hours are already out
    // of range cannot hold the operator in this loop. With 320 to date, an entry of 10 gives 330
    // and is refused.
    if (added == 0 || (hours_fit_record(after) && hours_in_hundredths(after) >= 0)) {
      // Wipes the refusal message that an earlier turn of the loop may have left.
      screen.print_at(kMessageRow, 1, std::string(Screen::kCols, ' '));
      return added;
    }
    screen.print_at(kMessageRow, 2, kHoursOutOfRangeMessage);
  }
}

// Prints a blank when the mark is off, because an "F" from before would otherwise stay on the
// screen; draw_line needs no such blank on a freshly cleared screen.
void show_final_mark(int row, const SlotHours& hours) {
  console().screen().print_at(row, kFinalColumn, hours.is_final() ? "F" : " ");
}

// The line prompt: a line's number edits the line (an empty line cannot be chosen), ENTER goes
// on, ESC leaves the screens.
forms::MenuAnswer line_menu(HoursScreen which, HoursJob& job) {
  const forms::ChangeMenu menu{{" NUMBER = CHANGE, <ENTER>=NEXT, <ESC>=EXIT------>", kPromptRow, 2},
                               {false, false},
                               which == HoursScreen::kPresses ? 1 : 2,
                               forms::kJobEntry,
                               std::nullopt};
  std::vector<forms::ChangeItem> lines;
  for (int line = 1; line <= hours_screen_lines(which); ++line) {
    if (hours_line_is_empty(which, line, job)) continue;
    // The screen and line are captured by value because the loop variable changes; the job is
    // captured by reference so that the edit reaches the caller's hours.
    lines.push_back({line, [which, line, &job] { edit_hours_line(which, line, job); }});
  }
  return forms::run_change_menu(menu, lines);
}

}  // namespace

int hours_screen_lines(HoursScreen screen) { return screen == HoursScreen::kPresses ? 2 : 12; }

int hours_screen_slot(HoursScreen screen, int line) {
  switch (screen) {
    case HoursScreen::kPreparation: return line == 12 ? hours_record::kStepAndRepeatSlot : line;
    case HoursScreen::kPresses: return 11 + line;
    case HoursScreen::kBindery: break;
  }
  return 13 + line;
}

bool hours_line_is_empty(HoursScreen screen, int line, const HoursJob& job) {
  const int slot = hours_screen_slot(screen, line);
  switch (screen) {
    case HoursScreen::kPreparation: return false;
    case HoursScreen::kPresses: return job.cost_centers.press_of_slot(slot) == 0;
    case HoursScreen::kBindery: break;
  }
  return job.cost_centers.operation_of_slot(slot) <= 0;
}

void draw_hours_screen(HoursScreen screen, const HoursJob& job, const CostCenterNames& names) {
  show_job_heading(job);
  draw_column_heads();
  for (int line = 1; line <= hours_screen_lines(screen); ++line) draw_line(screen, line, job, names);
}

// Each accepted entry goes into both the added and the to-date hours, which must move together.
// Editing a line again accumulates: 10.00 to date with 2.5 entered twice gives 5.00 added and
// 15.00 to date.
void edit_hours_line(HoursScreen screen, int line, HoursJob& job) {
  const int row = row_of(line);
  HoursTableSlot& slot = job.hours[hours_screen_slot(screen, line)];
  SlotHours& hours = slot.stored;
  Screen& out = console().screen();

  const float straight = take_added_hours(row, kAddedColumn, hours.to_date_straight);
  slot.added_straight += straight;
  hours.to_date_straight += straight;
  out.print_at(row, kAddedColumn, hours_text(slot.added_straight));
  out.print_at(row, kToDateColumn, hours_text(hours.to_date_straight));

  const float overtime = take_added_hours(row, kAddedOvertimeColumn, hours.to_date_overtime);
  slot.added_overtime += overtime;
  hours.to_date_overtime += overtime;
  out.print_at(row, kAddedOvertimeColumn, hours_text(slot.added_overtime));
  out.print_at(row, kToDateOvertimeColumn, hours_text(hours.to_date_overtime));

  out.locate(row, kFinalColumn);
  const FieldEntry flag = edit_field(1);
  if (flag.text == "F") {
    // The absolute value is taken first so that marking a final line again leaves it final: 4.5
    // becomes -4.5 and stays -4.5, where a plain change of sign would clear the mark.
    hours.estimated_straight = -std::fabs(hours.estimated_straight);
    hours.estimated_overtime = -std::fabs(hours.estimated_overtime);
  } else if (!flag.text.empty()) {
    hours.estimated_straight = std::fabs(hours.estimated_straight);
    hours.estimated_overtime = std::fabs(hours.estimated_overtime);
  }
  show_final_mark(row, hours);
}

void enter_actual_hours(HoursJob& job, const CostCenterNames& names) {
  for (HoursScreen screen : {HoursScreen::kPreparation, HoursScreen::kPresses, HoursScreen::kBindery}) {
    set_step(step::kHoursScreens + static_cast<int>(screen));
    draw_hours_screen(screen, job, names);
    for (;;) {
      const forms::MenuAnswer answer = line_menu(screen, job);
      // Leaving early skips the remaining screens but keeps the entries already made, since they
      // are in the job.
      if (answer == forms::MenuAnswer::kExit) return;
      // The bindery screen is the last: ENTER there takes a line number again.
      if (screen != HoursScreen::kBindery) break;
    }
  }
}

}  // namespace shop::actual
