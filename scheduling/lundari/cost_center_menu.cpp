// The maintenance schedule's menu of the 45 cost centres.
#include <string>

#include "common/console/console.h"
#include "common/format/number_pattern.h"
#include "common/forms/prompt_line.h"
#include "common/frame/error_trap.h"
#include "common/frame/screen_title.h"
#include "jobs/cost_centers/cost_center_numbering.h"
#include "jobs/entry/leading_number.h"
#include "scheduling/lundari/lundari_program.h"

namespace shop::lundari {

namespace {

constexpr int kFirstRow = 4;
constexpr int kRowsPerColumn = 16;
constexpr int kMenuColumns[] = {1, 25, 50};
constexpr forms::Prompt kChoosePrompt{"CHOOSE COST CENTER TO EDIT, <ESC>=Exit-->", 22, 2};

void show_cost_centers(const Session& session) {
  show_screen_title();
  Screen& screen = console().screen();
  for (int number = 1; number <= cost_center::kLast; ++number) {
    // The list runs down each column before moving right: 16 is the last in column 1, 17 starts
    // column 25 at row 4, and 45 lands in column 50 at row 16.
    const int column = kMenuColumns[(number - 1) / kRowsPerColumn];
    const int row = kFirstRow + (number - 1) % kRowsPerColumn;
    screen.print_at(row, column, format_using("##", number) + ". " + session.names.name(number));
  }
}

}  // namespace

Place maintenance_menu(Session& session) {
  show_cost_centers(session);
  for (;;) {
    const FieldEntry entry = forms::ask(kChoosePrompt, 2);
    if (forms::escaped(entry)) hand_over_to_menu();
    const float number = leading_number(entry.text);
    // An out-of-range number asks again without redrawing the list. The test comes before the
    // conversion to int, so only values from 1 to the last centre are converted.
    if (number < 1 || number > cost_center::kLast) continue;
    session.cost_center = static_cast<int>(number);
    // Editing starts at the first repair, whichever one was open before, and its values must be
    // loaded before page one shows them.
    session.repair = 1;
    session.read_repair();
    return Place::kPageOne;
  }
}

}  // namespace shop::lundari
