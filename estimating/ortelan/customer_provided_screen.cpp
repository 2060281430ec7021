// The stock typed in by hand: customer-provided stock (group 46, with a handling charge) and
// special-order stock (group 47, with a price): its size, the height of 1000 sheets, the
// difficulty, the charge or price, the description and the absorbency.
#include <cmath>
#include <string>
#include <vector>

#include "common/console/console.h"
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
  // Difficulty is held in hundredths, so 100 stands for 1.00. This has to run after the entry,
  // since accept_difficulty returns 0 for anything not above zero and an empty entry leaves
  // whatever the part held.
  if (p.difficulty <= 0) p.difficulty = 100;
}
void absorbency_fall_back(EstimatePart& p) {
  // Held in tenths, 10 to 100 for 1.0 to 10.0. accept_absorbency already keeps typed values in
  // this range, so this catches a value that came with the loaded part.
  if (p.absorbency > 100 || p.absorbency < 10) p.absorbency = 10;
}

// Redraws an item from the stored value, not from the keys typed, so the screen shows what
// rounding and the fall-backs made of an entry. A difficulty held as 85 is formatted from 0.85.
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

// Zero passes here, though customer_provided_screen does not let ENTER go on with a height of 0.
std::optional<double> accept_height(double v) {
  if (!std::isfinite(v) || v < 0 || v >= 100) return std::nullopt;
  return v;
}

// Takes a factor up to 1 and returns hundredths: 0.85 gives 85, and a tie goes to the even
// neighbour, so 0.125 gives 12. A tiny factor such as 0.004 rounds to 0 and then falls back to 100
// as well. The isfinite test is needed because a NaN would fail both comparisons and reach the int
// cast.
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

// Stores an accepted value; a refused one is asked again.
template <class T, class Accept>
auto taking(T& field, Accept accept) {
  // The field is captured by reference and so must outlive the returned function, while accept is
  // copied. An empty result leaves the field as it was.
  return [&field, accept](const forms::TypedValue& typed) {
    const auto value = accept(typed.number);
    if (value) field = static_cast<T>(*value);
    return value.has_value();
  };
}

// Items 1 to 6 and their fields; item 1 takes the stock size across, then with the grain.
std::vector<forms::ChangeField> fields(EstimatePart& p) {
  const auto number = forms::number_field(forms::kEstimateEntry);
  const auto show = [&p](int entry) { return [&p, entry] { show_value(entry, p); }; };
  return {
      {1, 10, kValueColumn, 6, number, taking(p.stock.across, accept_size), show(1)},
      {1, 10, kValueColumn + 8, 6, number, taking(p.stock.with, accept_size), show(1)},
      {2, 11, kValueColumn, 4, number, taking(p.stock_height, accept_height), show(2)},
      {3, 12, kValueColumn, 4, number, taking(p.difficulty, accept_difficulty),
       [&p] {
         difficulty_fall_back(p);
         show_value(3, p);
       }},
      {4, 13, kValueColumn + 2, 6, number, taking(p.stock_price, accept_price), show(4)},
      {5, 14, kValueColumn, 25, forms::text_field(),
       [&p](const forms::TypedValue& typed) {
         p.stock_description = typed.text;
         p.stock_description.resize(25, ' ');
         return true;
       },
       show(5)},
      {6, 15, kValueColumn, 4, number, taking(p.absorbency, accept_absorbency),
       [&p] {
         absorbency_fall_back(p);
         show_value(6, p);
       }},
  };
}

}  // namespace

Next customer_provided_screen(Session& s) {
  // s.part must already hold the part being worked on, as this screen does not call load_part
  // itself.
  EstimatePart& p = s.part;
  show_screen_title();
  if (p.paper_group == paper_group::kCustomerProvided && is_blank_text(p.stock_description)) {
    p.stock_description = "CUST. PROVIDED";
    p.stock_description.resize(25, ' ');
    p.stock_item_number = 0;
  }
  show_press_stock_header(3, press_stock_heading(p, s.part_number));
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

  const std::vector<forms::ChangeField> table = fields(p);
  const std::vector<forms::ChangeItem> items = forms::items_of(table);
  // A size across of 0 means the stock has not been entered yet, so all items are asked once in
  // order before the menu appears.
  if (p.stock.across == 0) {
    for (const forms::ChangeItem& item : items) item.change();
  }
  for (;;) {
    const forms::MenuAnswer answer = forms::run_change_menu(forms::ChangeMenu{}, items);
    // ENTER goes on only with the sizes and the height of the stock given.
    const bool complete = p.stock.across > 0 && p.stock.with > 0 && p.stock_height > 0;
    // Only ENTER is held back; the other answers leave the screen even with sizes missing.
    if (answer == forms::MenuAnswer::kNext && !complete) continue;
    return after_paper_menu(s, answer, Next::kPaperPartChooser, Next::kPressSize);
  }
}

}  // namespace shop::ortelan
