/*
 * Draws the menu once, then loops on the prompt until a choice leads out of it. Each entry becomes
 * a code, either straight from F1 or from a checked number, and the code is then offered to the
 * calculation, to the program's own sections and to the owner of another section, in that order.
 * What differs between the calling programs comes in through the routes, so nothing here depends
 * on which of them is running.
 */
#include "estimating/selection_menu.h"

#include <cmath>
#include <string>

#include "common/console/keys.h"
#include "common/forms/colours.h"
#include "common/forms/prompt_line.h"
#include "common/forms/typed_number.h"
#include "common/frame/screen_title.h"
#include "estimating/estimate_hand_over.h"
#include "estimating/selection_code.h"

namespace shop::estimating {

namespace {

constexpr const char* kLines[] = {"1. JOB SPECIFICATIONS",
                                  "2. PAPER",
                                  "3. JOB CLASS ENTRY",
                                  "4. TYPESETTING",
                                  "5. CAMERA  &  PROOFS",
                                  "6. PLATES  &  STRIPPING",
                                  "7. INKS",
                                  "8. BINDERY",
                                  "9. EXTRA CHARGES  &  OVERTIME",
                                  "-------------------------",
                                  "",
                                  "10. CALCULATE",
                                  "11. CHANGE NUMBER STOCKS OR INVOICE DESCRIPTION"};

constexpr forms::Prompt kChoicePrompt{
    "ENTER CHOICE, <F1>=ALL (Except 10 & 11), <ESC>=Exit, <F9>=RESTART EST.-->"};

void draw_selection_menu() {
  forms::use_normal_colours();
  show_screen_title();
  forms::print_normal_at(5, 32, "SELECTION MENU");
  forms::print_normal_at(6, 32, std::string(15, '_'));
  int row = 8;
  // The lines take consecutive rows from 8, the empty string included: choice 9 lands on row 16,
  // the dashes on 17, choice 10 on 19 and choice 11 on 20.
  for (const char* line : kLines) forms::print_normal_at(row++, 20, line);
}

}  // namespace

int selection_menu(RecordFile& work_file, const SelectionRoutes& routes) {
  draw_selection_menu();
  for (;;) {
    const FieldEntry entry = forms::ask(kChoicePrompt, 2);
    if (forms::escaped(entry)) leave_estimate(kKalumer);
    if (entry.key == keys::kF9) leave_estimate(kNuveltas);
    // F1 keeps this value and skips the range check, so it may be negative, such as -1. A typed 0
    // does not take it and stays 0.
    int code = routes.all_sections_code;
    if (entry.key != keys::kF1) {
      const double value = forms::typed_number(entry.text, forms::kEstimateEntry);
      // Refuses 2.5, -1 and 12 alike; a NaN fails the first comparison, so the cast below only
      // sees whole numbers from 0 to 11.
      if (value != std::floor(value) || value < selection_code::kAllSections ||
          value > selection_code::kChangeStocks) {
        continue;
      }
      code = static_cast<int>(value);
    }
    if (code == selection_code::kCalculate) hand_over_for_calculation(work_file);
    if (routes.is_own(code)) return code;
    // An empty owner means that nobody takes the code, and the prompt is asked again.
    const std::string_view owner = routes.owner(code);
    if (!owner.empty()) chain_to_section_owner(work_file, code, owner);
  }
}

}  // namespace shop::estimating
