// The stock typed in by hand: customer-provided stock (group 46, with a handling charge) and
// special-order stock (group 47, with a price): its size, the height of 1000 sheets, the
// difficulty, the charge or price, the description and the absorbency.
#include <cmath>
#include <string>

#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/format/number_pattern.h"
#include "common/frame/screen_title.h"
#include "common/records/encoding.h"
#include "common/records/job_file_record.h"
#include "estimating/estimate_screen.h"
#include "estimating/ortelan/ortelan_entries.h"
#include "estimating/ortelan/ortelan_session.h"
#include "estimating/typed_number.h"

namespace shop::ortelan {

namespace {

using namespace estimating;

constexpr int kValueColumn = 50;

// A difficulty or absorbency outside its range falls back to normal (1.00 and 1.0), also when
// the field was left empty.
void difficulty_fall_back(EstimatePart& p) {
  if (p.difficulty <= 0) p.difficulty = 100;
}
void absorbency_fall_back(EstimatePart& p) {
  if (p.absorbency > 100 || p.absorbency < 10) p.absorbency = 10;
}

void show_value(int entry, const EstimatePart& p) {
  switch (entry) {
    case 1:
      show_field_value(10, kValueColumn, inches_in_pattern("##.###", p.stock.across) + " X " +
                                             inches_in_pattern("##.###", p.stock.with));
      break;
    case 2: show_field_value(11, kValueColumn, format_using("##.#", p.stock_height)); break;
    case 3: show_field_value(12, kValueColumn, format_using("#.##", p.difficulty / 100.0)); break;
    case 4: show_field_value(13, kValueColumn, format_using("$$###.##", p.stock_price)); break;
    case 5: show_field_value(14, kValueColumn, p.stock_description); break;
    case 6: show_field_value(15, kValueColumn, format_using("##.#", p.absorbency / 10.0)); break;
    default: break;
  }
}

std::optional<long> accept_size(double v) { return thousandths_from_inches(v); }

std::optional<double> accept_height(double v) {
  if (!std::isfinite(v) || v < 0 || v >= 100) return std::nullopt;
  return v;
}

std::optional<int> accept_difficulty(double v) {
  if (!std::isfinite(v) || v > 1) return std::nullopt;
  if (v <= 0) return 0;  // falls back to 100
  return static_cast<int>(round_half_even(v * 100));
}

std::optional<double> accept_price(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 3.4e38) return std::nullopt;
  return v;
}

std::optional<int> accept_absorbency(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double tenths = round_half_even(v * 10);
  if (tenths > 100 || tenths < 10) return 10;
  return static_cast<int>(tenths);
}

void run_entry(int entry, EstimatePart& p) {
  switch (entry) {
    case 1:
      if (auto d = ask_number<long>(10, kValueColumn, 6, accept_size)) p.stock.across = *d;
      show_value(1, p);
      if (auto d = ask_number<long>(10, kValueColumn + 8, 6, accept_size)) p.stock.with = *d;
      break;
    case 2:
      if (auto h = ask_number<double>(11, kValueColumn, 4, accept_height)) p.stock_height = *h;
      break;
    case 3:
      if (auto d = ask_number<int>(12, kValueColumn, 4, accept_difficulty)) p.difficulty = *d;
      difficulty_fall_back(p);
      break;
    case 4:
      if (auto c = ask_number<double>(13, kValueColumn + 2, 6, accept_price)) p.stock_price = *c;
      break;
    case 5: {
      const FieldEntry text = enter_at(14, kValueColumn, 25);
      if (!text.text.empty()) {
        p.stock_description = text.text;
        p.stock_description.resize(25, ' ');
      }
      break;
    }
    case 6:
      if (auto a = ask_number<int>(15, kValueColumn, 4, accept_absorbency)) p.absorbency = *a;
      absorbency_fall_back(p);
      break;
    default: return;
  }
  show_value(entry, p);
}

}  // namespace

Next customer_provided_screen(Session& s) {
  set_step(step::kCustomerProvided);
  EstimatePart& p = s.part;
  show_screen_title();
  if (p.paper_group == paper_group::kCustomerProvided && is_blank_text(p.stock_description)) {
    p.stock_description = "CUST. PROVIDED";
    p.stock_description.resize(25, ' ');
    p.stock_item_number = 0;
  }
  show_press_stock_header(p, s.part_number);
  Screen& screen = console().screen();
  screen.print_at(10, 1, "1. STOCK SIZE PAPER--------------->");
  screen.print_at(11, 1, "2. INCHES HEIGHT/M SHEETS STOCK--->");
  screen.print_at(12, 1, "3. DIFF. FACTOR (0-1, 1=NORMAL---->");
  screen.print_at(13, 1, p.paper_group == paper_group::kCustomerProvided
                             ? "4. HANDLING CHARGE/M SHEETS------->"
                             : "4. PRICE PER 1000 SHEETS---------->");
  screen.print_at(14, 1, "5. DESCRIPTION OF STOCK----------->");
  screen.print_at(15, 1, "6. ABSORBENCY (1-10, 1=NON-ABSORBENT)-->");
  for (int entry = 1; entry <= 6; ++entry) show_value(entry, p);
  show_grain_note();

  if (p.stock.across == 0) {
    for (int entry = 1; entry <= 6; ++entry) run_entry(entry, p);
  }
  for (;;) {
    show_change_prompt();
    const FieldEntry entry = enter_here(1);
    if (ended_with_esc(entry)) {
      s.save_part();
      return Next::kSelectionMenu;
    }
    if (entry.f5) return Next::kPaperPartChooser;
    if (entry.text.empty() && p.stock.across > 0 && p.stock.with > 0 && p.stock_height > 0) {
      return Next::kPressSize;
    }
    show_no_change_hint();
    const double choice = choice_value(entry);
    const int number = static_cast<int>(choice);
    if (number == choice) run_entry(number, p);
    clear_prompt_line();
  }
}

}  // namespace shop::ortelan
