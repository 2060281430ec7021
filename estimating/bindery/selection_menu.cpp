// HASKIRO's copy of the estimate's SELECTION MENU, and its exit for missing shop tables.
#include <cmath>

#include "common/clock/clock.h"
#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/error/shop_error.h"
#include "common/frame/screen_title.h"
#include "estimating/bindery/entry_value.h"
#include "estimating/bindery/haskiro_session.h"
#include "estimating/bindery/screen_pieces.h"
#include "estimating/bindery/section_hand_over.h"
#include "estimating/estimate_hand_over.h"

namespace shop::bindery {

namespace {

constexpr const char* kMenuItems[] = {"1. JOB SPECIFICATIONS",
                                      "2. PAPER",
                                      "3. JOB CLASS ENTRY",
                                      "4. TYPESETTING",
                                      "5. CAMERA  &  PROOFS",
                                      "6. PLATES  &  STRIPPING",
                                      "7. INKS",
                                      "8. BINDERY",
                                      "9. EXTRA CHARGES  &  OVERTIME"};

void show_selection_menu() {
  use_normal_colours();
  show_screen_title();
  print_normal(5, 32, "SELECTION MENU");
  print_normal(6, 32, std::string(15, '_'));
  int row = 8;
  for (const char* item : kMenuItems) print_normal(row++, 20, item);
  print_normal(row++, 20, std::string(25, '-'));
  ++row;
  print_normal(row++, 20, "10. CALCULATE");
  print_normal(row, 20, "11. CHANGE NUMBER STOCKS OR INVOICE DESCRIPTION");
}

}  // namespace

HaskiroSession::Place HaskiroSession::selection_menu() {
  set_step(step::kSelectionMenu);
  show_selection_menu();
  for (;;) {
    print_normal(23, 1,
                 "ENTER CHOICE, <F1>=ALL (Except 10 & 11), <ESC>=Exit, <F9>=RESTART EST.-->");
    const FieldEntry entry = edit_field(2);
    if (entry.key == keys::kEsc) leave_to("KALUMER");
    if (entry.key == keys::kF1) {
      code_ = selection::kAllFromStart;
      chain_to_section_owner(work_file_, code_);
    }
    if (entry.key == keys::kF9) leave_to("NUVELTAS");
    // An empty entry is 0; a fraction names no choice and asks again.
    const double value = entry_number(entry.text);
    if (value != std::floor(value) || !fits_int16(value)) continue;
    code_ = static_cast<int>(value);
    if (code_ == selection::kChangeStocks) chain_to_section_owner(work_file_, code_);
    if (code_ == selection::kCalculate) chain_to_calculation(work_file_);
    if (code_ >= selection::kAllSections && code_ <= selection::kInks)
      chain_to_section_owner(work_file_, code_);
    if (code_ == selection::kBindery) return Place::kBindery;
    if (code_ == selection::kExtraCharges) return Place::kMisc;
  }
}

void HaskiroSession::no_shop_parameters_exit() {
  use_normal_colours();
  console().screen().clear();
  print_normal(10, 10, "NOT ALL SHOP PARAMETERS CREATED, RETURNING TO MENU");
  // The message stands long enough to be read before the menu clears the screen.
  pause_seconds(estimating::kShopParameterMessageSeconds);
  leave_to("KALUMER");
}

}  // namespace shop::bindery
