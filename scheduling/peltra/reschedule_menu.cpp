/*
 * Draws the menu for a pass that stopped and waits for a usable key. It only returns the choice,
 * as the option's own digit or 0 for escape; resetting, changing the mode and leaving are up to
 * the caller.
 */
#include "scheduling/peltra/reschedule_menu.h"

#include <string>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/forms/colours.h"
#include "scheduling/peltra/step_text.h"

namespace shop::peltra {

namespace {

// The text at index i is option i + 1, which is also the number of the mode it selects, so the
// order here must follow the mode numbers.
constexpr const char* kSchedulingOptions[] = {
    "1. USE ALL AVAILABLE OVERTIME",
    "2. USE O.T. AS ORIGINALLY INDICATED ON JOB",
    "3. USE ONLY S.T. BUT IGNORE DUE DATES",
    "4. USE ALL AVAILABLE O.T. AND IGNORE DUE DATES",
    "5. USE O.T. AS ORIGINALLY INDICATED ON JOB AND IGNORE DUE DATES",
};

// The value of a key as a number: a digit's, else 0.
int numeric_value(int key) { return key >= '0' && key <= '9' ? key - '0' : 0; }

}  // namespace

int cannot_schedule_menu(float job_part_key, int cost_center, Mode mode) {
  Screen& screen = console().screen();
  screen.clear();
  // The key is divided by 10 for display: 12343 is passed on as 1234.3.
  screen.print_at(2, 1, " WORKING ON JOB " + number_text(job_part_key / 10.0f) + " IN COST CENTER " +
                            number_text(static_cast<float>(cost_center)) + ". CANNOT BE SCHEDULED ");
  forms::print_reversed_at(8, 30, " RE-SCHEDULE ");
  for (int option = 1; option <= 5; ++option) {
    std::string line = kSchedulingOptions[option - 1];
    // Marks the mode of the pass that stopped; in mode 0 no option matches and none is marked.
    if (option == mode_number(mode)) line += "  <---";
    screen.print_at(9 + option, 10, line);
  }
  forms::print_reversed_at(16, 30, " OTHER OPTIONS ");
  screen.print_at(17, 10, "6. REVIEW/CHANGE DUE DATES");
  screen.print_at(18, 10, "7. REVIEW/CHANGE HOURS AVAILABLE IN COST CENTERS");
  for (;;) {
    screen.print_at(23, 30, "ENTER CHOICE, <ESC>=Exit --->");
    const int key = console().read_key();
    if (key == keys::kEsc) return 0;
    const int choice = numeric_value(key);
    // Other keys count as 0 and, like the digits 0, 8 and 9, ask again, so a returned 0 always
    // means escape.
    if (choice >= 1 && choice <= 7) return choice;
  }
}

}  // namespace shop::peltra
