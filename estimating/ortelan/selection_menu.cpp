// The estimate's SELECTION MENU: the sections of an estimate, with the sections this program owns
// run here and the others handed to the program that owns them.
#include <array>
#include <string>

#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/frame/screen_title.h"
#include "estimating/estimate_hand_over.h"
#include "estimating/estimate_screen.h"
#include "estimating/ortelan/ortelan_entries.h"
#include "estimating/ortelan/ortelan_session.h"
#include "estimating/selection_code.h"

namespace shop::ortelan {

namespace {

void draw_selection_menu() {
  show_screen_title();
  Screen& screen = console().screen();
  screen.print_at(5, 32, "SELECTION MENU");
  screen.print_at(6, 32, std::string(15, '_'));
  const std::array<std::string, 13> lines = {
      "1. JOB SPECIFICATIONS", "2. PAPER", "3. JOB CLASS ENTRY", "4. TYPESETTING",
      "5. CAMERA  &  PROOFS", "6. PLATES  &  STRIPPING", "7. INKS", "8. BINDERY",
      "9. EXTRA CHARGES  &  OVERTIME", std::string(25, '-'), "", "10. CALCULATE",
      "11. CHANGE NUMBER STOCKS OR INVOICE DESCRIPTION"};
  int row = 8;
  for (const std::string& line : lines) screen.print_at(row++, 20, line);
}

}  // namespace

Next selection_menu(Session& s) {
  using namespace estimating;
  set_step(step::kSelectionMenu);
  draw_selection_menu();
  for (;;) {
    console().screen().print_at(
        23, 1, "ENTER CHOICE, <F1>=ALL (Except 10 & 11), <ESC>=Exit, <F9>=RESTART EST.-->");
    const FieldEntry entry = enter_here(2);
    if (ended_with_esc(entry)) leave_estimate(kKalumer);
    if (entry.f9) leave_estimate(kNuveltas);
    const double choice = entry.f1 ? selection_code::kAllSections : choice_value(entry);
    if (choice == selection_code::kChangeStocks) return Next::kJobDescription;
    if (choice == selection_code::kCalculate) hand_over_for_calculation(s.work_file);
    if (choice == selection_code::kAllSections) {
      s.current_choice = selection_code::kAllSections;
      return Next::kJobSpecifications;
    }
    if (choice == selection_code::kJobSpecifications || choice == selection_code::kPaper ||
        choice == selection_code::kJobClass) {
      s.current_choice = static_cast<int>(choice);
      if (choice == selection_code::kJobSpecifications) return Next::kJobSpecifications;
      if (choice == selection_code::kPaper) return Next::kPaperPartChooser;
      return Next::kJobClassification;
    }
    const int code = static_cast<int>(choice);
    if (code == choice && code >= selection_code::kTypesetting && code <= selection_code::kExtraCharges) {
      chain_to_section_owner(s.work_file, code, ortelan_section_owner(code));
    }
  }
}

}  // namespace shop::ortelan
