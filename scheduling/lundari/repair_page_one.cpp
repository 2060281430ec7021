// Page 1 of a scheduled repair: its description, the machine, the period and the month.
#include <array>
#include <string>
#include <string_view>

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

constexpr int kValueColumn = 50;
constexpr int kDescriptionRow = 8;
constexpr int kMachineRow = 9;
constexpr int kPeriodRow = 10;
constexpr int kMonthRow = 14;
constexpr int kLegendRow = 15;
// One more than the longest name period_name gives, "SPECIFIC MONTH" with 14 characters, so
// blanking this width clears whichever name stands there.
constexpr int kPeriodNameWidth = 15;

constexpr std::array<std::string_view, 12> kMonths = {
    "1. January", "2. February", "3. March",     "4. April",    "5. May",       "6. June",
    "7. July",    "8. August",   "9. September", "10. October", "11. November", "12. December"};

constexpr forms::ChangeMenu kPageOneMenu{
    .prompt = {" NUMBER = CHANGE, <ENTER>=NEXT, <F5>=PREVIOUS, <ESC>=Exit->", 23, 2},
    .reading = forms::kJobEntry,
    .hint = std::nullopt};

std::string number_shown(int value) { return format_using("##", value); }

// The description at its full width, as the record holds it: an entry ended with ESC leaves
// the field's placeholders behind it, which this covers.
void show_description(const std::string& description) {
  // Works on a copy, so the blanks that pad it, or the cut of a longer text, never reach the
  // record's own description.
  std::string shown = description;
  shown.resize(maintenance_record::kDescription.width, ' ');
  forms::show_value_at(kDescriptionRow, kValueColumn, shown);
}

// Lists the months period_with_month takes for this period, 1 to 4 when quarterly. The caller
// leaves out a monthly period, which would otherwise fall through to the twelve-month list.
void show_month_legend(int period) {
  Screen& screen = console().screen();
  if (period_kind(period) == PeriodKind::kQuarterly) {
    for (int m = 0; m < period::kLastQuarterStart; ++m) screen.print_at(kLegendRow + m, 10, kMonths[m]);
    return;
  }
  // Two columns of six: m = 0 puts January in column 10 and July in column 30 of row 15, and m = 5
  // ends with June and December in row 20.
  for (int m = 0; m < 6; ++m) {
    screen.print_at(kLegendRow + m, 10, kMonths[m]);
    screen.print_at(kLegendRow + m, 30, kMonths[m + 6]);
  }
}

void draw_page_one(const Session& session) {
  const MaintenanceSchedule& v = session.values;
  show_screen_title();
  forms::print_reversed_at(6, 1, " COST CENTER: " + session.cost_center_name() + " ");
  Screen& screen = console().screen();
  screen.print_at(kDescriptionRow, 1,
                  "1. SCHEDULED REPAIR #" + free_format(session.repair) + " DESCRIPTION----------->");
  show_description(v.description);
  screen.print_at(kMachineRow, 1, "2. MACHINE Nr. FOR MAINTENANCE (1-10, 99=ALL)-->");
  forms::show_value_at(kMachineRow, kValueColumn, number_shown(v.machine));
  screen.print_at(kPeriodRow, 1, "3. CHOOSE PERIOD IN WHICH REPAIR TAKES PLACE--->");
  forms::show_value_at(kPeriodRow, kValueColumn, period_name(v.period));
  screen.print_at(11, 10, "A. MONTHLY");
  screen.print_at(12, 10, "B. QUARTERLY");
  screen.print_at(13, 10, "C. SPECIFIC MONTH");
  if (period_kind(v.period) == PeriodKind::kMonthly) return;
  screen.print_at(kMonthRow, 1, "4. MONTH FOR REPAIR (Begin.month if quarterly)->");
  forms::show_value_at(kMonthRow, kValueColumn, number_shown(period_month(v.period)));
  show_month_legend(v.period);
}

}  // namespace

// Edits go straight into session.values through the fields' callbacks; one that refuses an entry
// returns false and leaves the old value. Going on to page 2 saves nothing here, as the session
// carries the edits; the other ways out call save_maintenance_record.
Place maintenance_page_one(Session& session) {
  MaintenanceSchedule& v = session.values;
  const auto redraw = [&session] { draw_page_one(session); };
  const forms::ChangeField fields[] = {
      {1, kDescriptionRow, kValueColumn, 20, forms::text_field(),
       [&v](const forms::TypedValue& typed) {
         v.description = typed.text;
         return true;
       },
       [&v] { show_description(v.description); }},
      {2, kMachineRow, kValueColumn, 2, forms::number_field(forms::kJobEntry),
       [&v](const forms::TypedValue& typed) {
         const std::optional<int> machine = machine_entry(typed.number);
         if (machine) v.machine = *machine;
         return machine.has_value();
       },
       [&v] { forms::show_value_at(kMachineRow, kValueColumn, number_shown(v.machine)); }, false},
  };
  const forms::ChangeField period_field{
      3, kPeriodRow, kValueColumn, 1, forms::text_field(),
      [&v](const forms::TypedValue& typed) {
        // A letter starts the period afresh, so a month chosen earlier is lost: from 23 (quarterly
        // from March), "C" gives 1, January.
        const std::optional<int> period = period_of_letter(typed.text);
        if (period) v.period = *period;
        return period.has_value();
      },
      redraw};
  const forms::ChangeField month_field{
      4, kMonthRow, kValueColumn, 2, forms::number_field(forms::kJobEntry),
      [&v](const forms::TypedValue& typed) {
        const std::optional<int> period = period_with_month(v.period, typed.number);
        if (period) v.period = *period;
        return period.has_value();
      },
      redraw};

  std::vector<forms::ChangeItem> items = forms::items_of(fields);
  items.push_back({3, [&] {
                     // The entry is one character wide, so without this the rest of the old period
                     // name would stay beside the letter typed.
                     forms::show_value_at(kPeriodRow, kValueColumn, std::string(kPeriodNameWidth, ' '));
                     forms::change_field(period_field);
                   }});
  items.push_back({4, [&] {
                     // Tested when the item is chosen, not when the list is built, so item 4
                     // starts or stops working as soon as item 3 changes the period.
                     if (period_kind(v.period) != PeriodKind::kMonthly) forms::change_field(month_field);
                   }});

  draw_page_one(session);
  switch (forms::run_change_menu(kPageOneMenu, items)) {
    case forms::MenuAnswer::kNext:
      return Place::kPageTwo;
    case forms::MenuAnswer::kPrevious:
      return save_maintenance_record(session, Leaving::kPrevious);
    case forms::MenuAnswer::kExit:
    case forms::MenuAnswer::kRestart:
      break;
  }
  return save_maintenance_record(session, Leaving::kToMenu);
}

}  // namespace shop::lundari
