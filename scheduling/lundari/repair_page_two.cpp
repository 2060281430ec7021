// Page 2 of a scheduled repair: the week in the month, the day of the week and the time of day
// at which its work begins and ends.
#include <string>

#include "common/console/console.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"
#include "common/forms/change_menu.h"
#include "common/forms/colours.h"
#include "common/frame/screen_title.h"
#include "scheduling/lundari/lundari_program.h"
#include "scheduling/lundari/repair_values.h"

namespace shop::lundari {

namespace {

constexpr int kBeginColumn = 40;
constexpr int kEndColumn = 60;
constexpr int kWeekRow = 10;
constexpr int kDayRow = 11;
constexpr int kTimeRow = 16;
constexpr int kMinutesOffset = 7;  // the minutes stand 7 columns after the hours

constexpr forms::ChangeMenu kPageTwoMenu{
    .prompt = {" NUMBER = CHANGE, <ENTER>=NEXT, <F5>=PREVIOUS, <ESC>=Exit-->", 23, 1},
    .reading = forms::kJobEntry,
    .hint = std::nullopt};

std::string two_digits(int value) { return format_using("##", value); }

// The parts butt together: from column 40, the hours take 40-41, " HR. " 42-46, the minutes 47-48
// and " MIN." 49-53, which stops short of the end column at 60. A time of 8.5 shows as 8 and 30.
void show_time(int column, float time) {
  const ClockTime t = clock_time(time);
  forms::show_value_at(kTimeRow, column, two_digits(t.hours));
  forms::print_normal_at(kTimeRow, column + 2, " HR. ");
  forms::show_value_at(kTimeRow, column + kMinutesOffset, two_digits(t.minutes));
  forms::print_normal_at(kTimeRow, column + kMinutesOffset + 2, " MIN.");
}

void show_work_time(int column, const WorkTime& work) {
  forms::show_value_at(kWeekRow, column, free_format(work.week));
  forms::show_value_at(kDayRow, column, free_format(work.day));
  show_time(column, work.time);
}

void draw_page_two(const Session& session) {
  show_screen_title();
  forms::print_reversed_at(6, 1, "COST CENTER: " + session.cost_center_name() + " ");
  forms::print_reversed_at(8, kBeginColumn, " BEGIN WORK ");
  forms::print_reversed_at(8, kEndColumn, " END WORK ");
  Screen& screen = console().screen();
  screen.print_at(kWeekRow, 1, "1. WEEK IN MONTH (1-4)");
  screen.print_at(kDayRow, 1, "2. DAY OF WEEK");
  const char* const days[] = {"1. Monday", "2. Tuesday", "3. Wednesday", "4. Thursday",
                              "5. Friday", "6. Saturday", "7. Sunday"};
  // Rows 12 to 15 hold Monday to Thursday; the next loop starts at d = 4, so 8 + d puts Friday
  // beside Monday in row 12.
  for (int d = 0; d < 4; ++d) screen.print_at(12 + d, 5, days[d]);
  for (int d = 4; d < 7; ++d) screen.print_at(8 + d, 25, days[d]);
  screen.print_at(kTimeRow, 1, "3. TIME OF DAY");
  show_work_time(kBeginColumn, session.values.begin);
  show_work_time(kEndColumn, session.values.end);
  forms::print_reversed_at(18, 10, " Use 24-Hour Time Clock to enter time ");
}

// The fields of one end of the work (begin or end), under its column.
struct WorkFields {
  // Hours and minutes are two entries over the one float in WorkTime::time; each replaces its own
  // part and keeps the other.
  forms::ChangeField week, day, hours, minutes;
};

// The callbacks hold a reference to work, so it must outlive the fields; here it is part of the
// session. The helpers are locals of this function and are captured by copy, since the callbacks
// run after it has returned.
WorkFields work_fields(WorkTime& work, int column) {
  const auto number = forms::number_field(forms::kJobEntry);
  // Stores a value only when the entry was accepted, so a refused one leaves the old value; the
  // result tells the form which it was.
  const auto taken = [](std::optional<int> value, int& into) {
    if (value) into = *value;
    return value.has_value();
  };
  const auto time_taken = [](std::optional<float> value, float& into) {
    if (value) into = *value;
    return value.has_value();
  };
  // Redraws the whole column after a change, week to minutes, so the hours and minutes shown come
  // from the time as now stored.
  const auto show = [&work, column] { show_work_time(column, work); };
  return {
      {1, kWeekRow, column + 1, 1, number,
       [&work, taken](const forms::TypedValue& v) { return taken(week_entry(v.number), work.week); }, show, false},
      {2, kDayRow, column + 1, 1, number,
       [&work, taken](const forms::TypedValue& v) { return taken(day_entry(v.number), work.day); }, show, false},
      {3, kTimeRow, column, 2, number,
       [&work, time_taken](const forms::TypedValue& v) {
         // With 8.25 stored, typing 14 gives 14.25, that is 14:15; typing 24 is refused.
         return time_taken(time_with_hours(work.time, v.number), work.time);
       },
       show, false},
      {3, kTimeRow, column + kMinutesOffset, 2, number,
       [&work, time_taken](const forms::TypedValue& v) {
         // Works on the time as the hours entry left it: 14.25 with 30 typed gives 14.5.
         return time_taken(time_with_minutes(work.time, v.number), work.time);
       },
       show, false},
  };
}

}  // namespace

Place maintenance_page_two(Session& session) {
  const WorkFields begin = work_fields(session.values.begin, kBeginColumn);
  const WorkFields end = work_fields(session.values.end, kEndColumn);
  // Each item takes its begin field(s) first, then its end field(s).
  const forms::ChangeField fields[] = {begin.week,  end.week,  begin.day,   end.day,
                                       begin.hours, begin.minutes, end.hours, end.minutes};
  const std::vector<forms::ChangeItem> items = forms::items_of(fields);

  draw_page_two(session);
  switch (forms::run_change_menu(kPageTwoMenu, items)) {
    case forms::MenuAnswer::kPrevious:
      // Page 1 works on the same session, so the edits go back with it unsaved; the other ways out
      // call save_maintenance_record.
      return Place::kPageOne;
    case forms::MenuAnswer::kNext:
      return save_maintenance_record(session, Leaving::kNext);
    case forms::MenuAnswer::kExit:
    case forms::MenuAnswer::kRestart:
      break;
  }
  return save_maintenance_record(session, Leaving::kToMenu);
}

}  // namespace shop::lundari
