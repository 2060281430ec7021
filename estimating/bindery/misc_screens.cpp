// EXTRA CHARGES & OVERTIME: the miscellaneous lines of the current part, its overtime
// percentages, and the closing box of the all-sections run.
#include <cctype>
#include <cmath>
#include <vector>

#include "common/error/shop_error.h"
#include "common/format/number_pattern.h"
#include "common/forms/change_menu.h"
#include "common/forms/colours.h"
#include "common/forms/prompt_line.h"
#include "common/records/encoding.h"
#include "common/window_kit/window_kit.h"
#include "estimating/bindery/entry_value.h"
#include "estimating/bindery/haskiro_session.h"
#include "estimating/bindery/screen_pieces.h"
#include "estimating/estimate_hand_over.h"

namespace shop::haskiro {

namespace {

constexpr const char* kChargeMask = "$$######.##";

constexpr const char* kOvertimeLabels[] = {
    "1. TYPESETTING & LAYOUTS-------------->", "2. CAMERA, PROOFS, STRIPPING & PLATES->",
    "3. PRESS WORK------------------------->", "4. BINDERY OPERATIONS----------------->"};

// Pads with blanks or cuts to exactly `width`, so a shorter text printed over a longer one leaves
// nothing of the old one on the screen.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

bool is_yes(const std::string& text) { return text == "Y" || text == "y"; }

}  // namespace

// Each turn of the loop takes one part: the chooser loads it into values_, the lines are edited
// there, and the part is saved before the next turn, because the chooser loads again from the work
// file. With a single part the chooser returns at once without asking, so `continue` comes
// straight back to this screen.
Place HaskiroSession::misc_section() {
  for (;;) {
    switch (choose_part_screen(2)) {
      case Chooser::kEsc:
      case Chooser::kEnter:
        return Place::kMenu;
      case Chooser::kPrevious:
        return code_ == selection::kAllSections ? Place::kBindery : Place::kMenu;
      case Chooser::kPart:
        break;
    }
    set_step(step::kMiscLines);
    show_misc_screen();
    // The first run is offered while the seven charges add up to 0.
    double charges = 0;
    // Only charges count here: a part whose lines have classes and descriptions but no charge is
    // offered the run again.
    for (const MiscCostLine& line : values_.lines) charges += line.charge;
    if (charges == 0) {
      forms::show_prompt(kRunHint);
      for (int k = 1; k <= misc_costs_record::kLineCount; ++k) {
        if (!edit_misc_line(k)) break;
      }
    }

    forms::ChangeMenu menu;
    menu.reading = forms::kBinderyEntry;
    menu.step = step::kMiscLines;
    std::vector<forms::ChangeItem> lines;
    for (int k = 1; k <= misc_costs_record::kLineCount; ++k) {
      lines.push_back({k, [this, k] { edit_misc_line(k); }});
    }
    // This path needs no save of its own: overtime_screen saves the whole part, these lines
    // included, after each answer of its menu.
    if (forms::run_change_menu(menu, lines) == forms::MenuAnswer::kNext) {
      // ENTER: the overtime percentages, then the part chooser again or the menu.
      if (overtime_screen() == OvertimeExit::kMenu) return Place::kMenu;
      continue;
    }
    save_all_estimate_records(work_file_, current_, values_);
    // With several parts the user goes back to the chooser; with one there is nothing to choose,
    // so the section ends.
    if (parts_ > 1) continue;
    return code_ == selection::kAllSections ? Place::kBindery : Place::kMenu;
  }
}

void HaskiroSession::show_misc_screen() {
  show_press_stock_header(current_, header_);
  forms::print_normal_at(6, 30, "MISCELLANEOUS");
  forms::print_reversed_at(7, 1, " CLASS ");
  forms::print_reversed_at(7, 10, "    DESCRIPTION    ");
  forms::print_reversed_at(7, 40, " CHARGE ");
  forms::print_reversed_at(7, 55, " QTY.DEP. ");
  if (several_multiples()) forms::print_reversed_at(7, 70, " ALL MUL.");
  for (int k = 1; k <= misc_costs_record::kLineCount; ++k) show_misc_line(k);
  if (several_multiples()) {
    forms::print_reversed_at(16, 4, " NOTE: All Mul. refers to whether amount is for sum of all multiples");
  }
  forms::print_reversed_at(18, 5, " NOTE: Class Codes are: O=Outside Work, E=Extra Charges, D=Delivery ");
  forms::print_reversed_at(20, 5,
                " NOTE: Qty.Dep. refers to whether charge is dependent on quantity ordered ");
}

void HaskiroSession::show_misc_line(int k) {
  const MiscCostLine& line = values_.line(k);
  // Line k stands on row 8 + k, so seven lines fill rows 9 to 15, just above the note on row 16.
  // edit_misc_line uses the same rows and columns, so a change of layout has to be made in both.
  const int row = 8 + k;
  forms::print_normal_at(row, 1, std::to_string(k));
  forms::print_normal_at(row, 4, std::string(1, line.line_class));
  forms::print_normal_at(row, 10, padded(line.description, 20));
  // The mask is 11 characters wide and fills columns 38 to 48. The editor's 9-character entry
  // starts at column 40 and so ends at the same column.
  forms::show_value_at(row, 38, format_using(kChargeMask, line.charge));
  forms::print_normal_at(row, 57, std::string(1, line.quantity_dependent));
  if (several_multiples()) {
    forms::print_normal_at(row, 70, values_.flag(multiples_flags::misc_line_flag(k)) ? "Y" : "N");
  }
}

// Asks for the fields of line k from left to right and stores each in values_ as it is finished;
// the callers do the saving to the work file. An empty entry keeps the old value. F9 drops what
// was typed in the field it ends, but the fields finished before it stay changed.
bool HaskiroSession::edit_misc_line(int k) {
  set_step(step::kLineEditor);
  MiscCostLine& line = values_.line(k);
  const int row = 8 + k;

  FieldEntry entry = forms::enter_at(row, 4, 1);
  if (ended_by_f9(entry)) return false;
  if (!entry.text.empty()) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    const char typed = static_cast<char>(std::toupper(static_cast<unsigned char>(entry.text[0])));
    if (typed == misc_cost_class::kOutsideWork || typed == misc_cost_class::kDelivery ||
        typed == misc_cost_class::kExtraCharges) {
      line.line_class = typed;
    } else {
      // Any other class clears the line.
      line.line_class = misc_cost_class::kCleared;
      line.description.clear();
      line.charge = 0;
      line.quantity_dependent = misc_quantity_dependent::kNo;
      // 28 blanks from column 3 reach column 30, which covers both the class at column 4 and the
      // 20-character description at columns 10 to 29.
      forms::print_normal_at(row, 3, std::string(28, ' '));
      forms::show_value_at(row, 38, format_using(kChargeMask, 0));
      forms::print_normal_at(row, 57, " ");
      return false;
    }
  }
  forms::print_normal_at(row, 4, std::string(1, line.line_class));

  entry = forms::enter_at(row, 10, 20);
  if (ended_by_f9(entry)) return false;
  if (!entry.text.empty()) line.description = entry.text;
  forms::print_normal_at(row, 10, padded(line.description, 20));

  entry = forms::enter_at(row, 40, 9);
  if (ended_by_f9(entry)) return false;
  if (!entry.text.empty()) {
    // Text that begins with no number gives 0, so a typed word sets the charge to 0. A number too
    // large for the single field leaves the old charge, which is then shown again.
    const double value = entry_number(entry.text);
    if (fits_single(value)) line.charge = value;
  }
  forms::show_value_at(row, 38, format_using(kChargeMask, line.charge));

  entry = forms::enter_at(row, 57, 1);
  if (ended_by_f9(entry)) return false;
  if (!entry.text.empty()) line.quantity_dependent = is_yes(entry.text) ? 'Y' : 'N';
  // This also runs after an empty entry, so a field that does not yet hold the yes value, as on a
  // line never filled in, is set to no.
  if (line.quantity_dependent != misc_quantity_dependent::kYes) {
    line.quantity_dependent = misc_quantity_dependent::kNo;
  }
  forms::print_normal_at(row, 57, std::string(1, line.quantity_dependent));

  // With a single multiple the line is finished here, and its multiples flag is neither asked for
  // nor changed.
  if (!several_multiples()) return true;
  entry = forms::enter_at(row, 70, 1);
  if (ended_by_f9(entry)) return false;
  if (!entry.text.empty()) values_.set_flag(multiples_flags::misc_line_flag(k), is_yes(entry.text));
  forms::print_normal_at(row, 70, values_.flag(multiples_flags::misc_line_flag(k)) ? "Y" : "N");
  return true;
}

void HaskiroSession::show_overtime_screen() {
  show_press_stock_header(current_, header_);
  forms::print_normal_at(8, 30, "OVERTIME PERCENTAGES");
  for (int n = 1; n <= 4; ++n) {
    forms::print_normal_at(9 + n, 1, kOvertimeLabels[n - 1]);
    forms::print_normal_at(9 + n, 65,
                 format_using("##", values_.overtime[static_cast<std::size_t>(n - 1)]) + "%");
  }
}

// Edits the four percentages, then chooses the way on. F5 goes back to the miscellaneous section,
// and so does ESC when there are several parts; with one part ESC goes to the menu. ENTER also
// returns to the section, except after the last part of an all-sections run, where the closing box
// opens.
HaskiroSession::OvertimeExit HaskiroSession::overtime_screen() {
  set_step(step::kOvertime);
  show_overtime_screen();
  std::vector<forms::ChangeField> percentages;
  for (int n = 1; n <= 4; ++n) {
    // The reference is to an element of values_, not to a local copy. The callbacks below can
    // therefore use it after this turn of the loop has ended, and the save further down picks up
    // what they change.
    double& percentage = values_.overtime[static_cast<std::size_t>(n - 1)];
    percentages.push_back(
        {n, 9 + n, 65, 2, forms::number_field(forms::kBinderyEntry),
         [&percentage](const forms::TypedValue& typed) {
           // A number outside the 2-byte range leaves the percentage as it was. Others are rounded
           // to whole percents, a half to the even neighbour: ".5" becomes 0 and ".7" becomes 1.
           if (!fits_int16(typed.number)) return false;
           percentage = round_half_even(typed.number);
           return true;
         },
         [n, &percentage] { forms::print_normal_at(9 + n, 65, format_using("##", percentage)); },
         false});
  }
  const std::vector<forms::ChangeItem> items = forms::items_of(percentages);
  forms::ChangeMenu menu;
  menu.prompt = {"  NUMBER = CHANGE, <ENTER>=Next, <ESC>=Exit, <F5>=PREVIOUS--->"};
  menu.reading = forms::kBinderyEntry;
  menu.hint = std::nullopt;
  for (;;) {
    const forms::MenuAnswer answer = forms::run_change_menu(menu, items);
    // Saving comes before the answer is looked at, so that each way out, the hand-over included,
    // leaves the work file up to date.
    save_all_estimate_records(work_file_, current_, values_);
    if (answer == forms::MenuAnswer::kPrevious) return OvertimeExit::kMisc;
    if (answer == forms::MenuAnswer::kExit) {
      return parts_ > 1 ? OvertimeExit::kMisc : OvertimeExit::kMenu;
    }
    // In an all-sections run with three parts, ENTER on part 1 or 2 returns to the chooser, and
    // only part 3 goes on to the box.
    if (code_ != selection::kAllSections || current_ != parts_) return OvertimeExit::kMisc;
    set_step(step::kClosingBox);
    const int button = wk_button_box_2("Calculate", "Selection Menu", 2, 116,
                                       "All Input Completed. Where to Now?", 1, 60, 113);
    if (button == 2) return OvertimeExit::kMenu;
    if (button == 1) {
      code_ = selection::kCalculate;
      estimating::hand_over_for_calculation(work_file_);
    }
    // Left with ESC: back to the overtime screen the box came from.
    set_step(step::kOvertime);
  }
}

}  // namespace shop::haskiro
