// The press size: the sheet the stock is cut to for the press, across the grain first. A part
// without a press sheet starts from the stock sheet.
#include <string>

#include "common/console/console.h"
#include "common/forms/colours.h"
#include "common/frame/screen_title.h"
#include "estimating/estimate_screen.h"
#include "estimating/ortelan/ortelan_entries.h"
#include "estimating/ortelan/ortelan_session.h"
#include "estimating/typed_number.h"

namespace shop::ortelan {

namespace {

using namespace estimating;

void show_press_sheet(const EstimatePart& p) {
  console().screen().print_at(12, 50, inches_in_pattern("##.###", p.press.across) + "  x  " +
                                          inches_in_pattern("##.###", p.press.with));
}

std::optional<long> accept_size(double v) { return thousandths_from_inches(v); }

// A changed press sheet needs its cut chosen again.
void enter_press_size(EstimatePart& p) {
  forms::show_prompt(forms::kNoChangeHint);
  if (auto d = ask_number<long>(12, 50, 6, accept_size)) p.press.across = *d;
  show_press_sheet(p);
  if (auto d = ask_number<long>(12, 61, 6, accept_size)) p.press.with = *d;
  show_press_sheet(p);
  p.number_up = 0;
  p.number_out = 0;
  p.cutting_method = ' ';
}

}  // namespace

Next press_size_screen(Session& s) {
  EstimatePart& p = s.part;
  show_screen_title();
  show_press_stock_header(3, press_stock_heading(p, s.part_number));
  show_grain_note();
  forms::print_reversed_at(10, 10, " ENTER PRESS SIZE FOR " + inches_number(p.stock.across) + " x " +
                                inches_number(p.stock.with) + " " + p.stock_description + " ");
  console().screen().print_at(12, 5, "1. CROSS GRAIN DIM.  x  WITH GRAIN DIM---->");
  if (p.press.across == 0) {
    p.press = p.stock;
    show_press_sheet(p);
    enter_press_size(p);
  }
  show_press_sheet(p);
  // The item shows its hint itself: the first filling-in above shows it too.
  forms::ChangeMenu menu;
  menu.hint = std::nullopt;
  const forms::ChangeItem items[] = {{1, [&p] { enter_press_size(p); }}};
  return after_paper_menu(s, forms::run_change_menu(menu, items), Next::kPaperPartChooser,
                          Next::kPressSheetYield);
}

}  // namespace shop::ortelan
