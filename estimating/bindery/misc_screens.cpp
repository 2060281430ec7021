// EXTRA CHARGES & OVERTIME: the miscellaneous lines of the current part, its overtime
// percentages, and the closing box of the all-sections run.
#include <cctype>
#include <cmath>

#include "common/error/shop_error.h"
#include "common/format/number_pattern.h"
#include "common/records/encoding.h"
#include "common/window_kit/window_kit.h"
#include "estimating/bindery/entry_value.h"
#include "estimating/bindery/haskiro_session.h"
#include "estimating/bindery/screen_pieces.h"
#include "estimating/bindery/section_hand_over.h"

namespace shop::bindery {

namespace {

constexpr const char* kChargeMask = "$$######.##";

constexpr const char* kOvertimeLabels[] = {
    "1. TYPESETTING & LAYOUTS-------------->", "2. CAMERA, PROOFS, STRIPPING & PLATES->",
    "3. PRESS WORK------------------------->", "4. BINDERY OPERATIONS----------------->"};

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

bool is_yes(const std::string& text) { return text == "Y" || text == "y"; }

}  // namespace

HaskiroSession::Place HaskiroSession::misc_section() {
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
    for (const MiscCostLine& line : values_.lines) charges += line.charge;
    if (charges == 0) {
      show_run_hint();
      for (int k = 1; k <= misc_costs_record::kLineCount; ++k) {
        if (!edit_misc_line(k)) break;
      }
    }

    for (bool to_chooser = false; !to_chooser;) {
      set_step(step::kMiscLines);
      show_change_prompt();
      const FieldEntry entry = edit_field(1);
      if (prompt_end(entry) != PromptEnd::kText) {
        save_all_estimate_records(work_file_, current_, values_);
        if (parts_ > 1) break;
        return code_ == selection::kAllSections ? Place::kBindery : Place::kMenu;
      }
      if (entry.text.empty()) {
        switch (overtime_screen()) {
          case OvertimeExit::kMenu:
            return Place::kMenu;
          case OvertimeExit::kMisc:
            to_chooser = true;
            continue;
        }
      }
      show_no_change_hint();
      const double value = entry_number(entry.text);
      if (value >= 1 && value <= misc_costs_record::kLineCount && value == std::floor(value)) {
        edit_misc_line(static_cast<int>(value));
      }
    }
  }
}

void HaskiroSession::show_misc_screen() {
  show_press_stock_header(current_, header_);
  print_normal(6, 30, "MISCELLANEOUS");
  print_reverse(7, 1, " CLASS ");
  print_reverse(7, 10, "    DESCRIPTION    ");
  print_reverse(7, 40, " CHARGE ");
  print_reverse(7, 55, " QTY.DEP. ");
  if (several_multiples()) print_reverse(7, 70, " ALL MUL.");
  for (int k = 1; k <= misc_costs_record::kLineCount; ++k) show_misc_line(k);
  if (several_multiples()) {
    print_reverse(16, 4, " NOTE: All Mul. refers to whether amount is for sum of all multiples");
  }
  print_reverse(18, 5, " NOTE: Class Codes are: O=Outside Work, E=Extra Charges, D=Delivery ");
  print_reverse(20, 5,
                " NOTE: Qty.Dep. refers to whether charge is dependent on quantity ordered ");
}

void HaskiroSession::show_misc_line(int k) {
  const MiscCostLine& line = values_.line(k);
  const int row = 8 + k;
  print_normal(row, 1, std::to_string(k));
  print_normal(row, 4, std::string(1, line.line_class));
  print_normal(row, 10, padded(line.description, 20));
  show_value(row, 38, format_using(kChargeMask, line.charge));
  print_normal(row, 57, std::string(1, line.quantity_dependent));
  if (several_multiples()) {
    print_normal(row, 70, values_.flag(multiples_flags::misc_line_flag(k)) ? "Y" : "N");
  }
}

bool HaskiroSession::edit_misc_line(int k) {
  set_step(step::kLineEditor);
  MiscCostLine& line = values_.line(k);
  const int row = 8 + k;

  FieldEntry entry = entry_at(row, 4, 1);
  if (ended_by_f9(entry)) return false;
  if (!entry.text.empty()) {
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
      print_normal(row, 3, std::string(28, ' '));
      show_value(row, 38, format_using(kChargeMask, 0));
      print_normal(row, 57, " ");
      return false;
    }
  }
  print_normal(row, 4, std::string(1, line.line_class));

  entry = entry_at(row, 10, 20);
  if (ended_by_f9(entry)) return false;
  if (!entry.text.empty()) line.description = entry.text;
  print_normal(row, 10, padded(line.description, 20));

  entry = entry_at(row, 40, 9);
  if (ended_by_f9(entry)) return false;
  if (!entry.text.empty()) {
    const double value = entry_number(entry.text);
    if (fits_single(value)) line.charge = value;
  }
  show_value(row, 38, format_using(kChargeMask, line.charge));

  entry = entry_at(row, 57, 1);
  if (ended_by_f9(entry)) return false;
  if (!entry.text.empty()) line.quantity_dependent = is_yes(entry.text) ? 'Y' : 'N';
  if (line.quantity_dependent != misc_quantity_dependent::kYes) {
    line.quantity_dependent = misc_quantity_dependent::kNo;
  }
  print_normal(row, 57, std::string(1, line.quantity_dependent));

  if (!several_multiples()) return true;
  entry = entry_at(row, 70, 1);
  if (ended_by_f9(entry)) return false;
  if (!entry.text.empty()) values_.set_flag(multiples_flags::misc_line_flag(k), is_yes(entry.text));
  print_normal(row, 70, values_.flag(multiples_flags::misc_line_flag(k)) ? "Y" : "N");
  return true;
}

void HaskiroSession::show_overtime_screen() {
  show_press_stock_header(current_, header_);
  print_normal(8, 30, "OVERTIME PERCENTAGES");
  for (int n = 1; n <= 4; ++n) {
    print_normal(9 + n, 1, kOvertimeLabels[n - 1]);
    print_normal(9 + n, 65,
                 format_using("##", values_.overtime[static_cast<std::size_t>(n - 1)]) + "%");
  }
}

HaskiroSession::OvertimeExit HaskiroSession::overtime_screen() {
  set_step(step::kOvertime);
  show_overtime_screen();
  for (;;) {
    print_normal(23, 1, "  NUMBER = CHANGE, <ENTER>=Next, <ESC>=Exit, <F5>=PREVIOUS--->");
    const FieldEntry entry = edit_field(1);
    const PromptEnd end = prompt_end(entry);
    if (end == PromptEnd::kPrevious) {
      save_all_estimate_records(work_file_, current_, values_);
      return OvertimeExit::kMisc;
    }
    if (end == PromptEnd::kEsc) {
      save_all_estimate_records(work_file_, current_, values_);
      return parts_ > 1 ? OvertimeExit::kMisc : OvertimeExit::kMenu;
    }
    if (entry.text.empty()) {
      save_all_estimate_records(work_file_, current_, values_);
      if (code_ != selection::kAllSections || current_ != parts_) return OvertimeExit::kMisc;
      set_step(step::kClosingBox);
      const int button = wk_button_box_2("Calculate", "Selection Menu", 2, 116,
                                         "All Input Completed. Where to Now?", 1, 60, 113);
      if (button == 2) return OvertimeExit::kMenu;
      if (button == 1) {
        code_ = selection::kCalculate;
        chain_to_calculation(work_file_);
      }
      // Left with ESC: back to the overtime screen the box came from.
      set_step(step::kOvertime);
      continue;
    }
    const double value = entry_number(entry.text);
    if (value < 1 || value > 4 || value != std::floor(value)) continue;
    const int n = static_cast<int>(value);
    const FieldEntry percentage = entry_at(9 + n, 65, 2);
    if (!percentage.text.empty()) {
      const double typed = entry_number(percentage.text);
      if (fits_int16(typed))
        values_.overtime[static_cast<std::size_t>(n - 1)] = round_half_even(typed);
    }
    print_normal(9 + n, 65, format_using("##", values_.overtime[static_cast<std::size_t>(n - 1)]));
  }
}

}  // namespace shop::bindery
