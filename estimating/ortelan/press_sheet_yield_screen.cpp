// "NUMBER PRESS SHEETS CUT FROM ORIGINAL STOCK": how many press sheets one stock sheet yields
// grain same, grain opposite and by a Dutch cut; the estimator chooses the method and the number
// up, and for a Dutch cut the cutting instructions follow. This ends the paper of a part.
#include <cctype>
#include <string>

#include "common/console/console.h"
#include "common/format/between_blanks.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"
#include "common/forms/colours.h"
#include "common/frame/screen_title.h"
#include "estimating/estimate_screen.h"
#include "estimating/ortelan/ortelan_entries.h"
#include "estimating/ortelan/ortelan_session.h"
#include "estimating/press_sheet_yield.h"
#include "estimating/typed_number.h"

namespace shop::ortelan {

namespace {

using namespace estimating;

SheetSize final_size_in_thousandths(const EstimatePart& p) {
  // The part holds its final size in hundredths of an inch, while the yield code compares
  // thousandths: 8.5 inches is held as 850 and becomes 8500.
  return {p.final_size_first * 10L, p.final_size_second * 10L};
}

void show_method(const EstimatePart& p) {
  console().screen().print_at(12, 50, std::string(1, p.cutting_method));
}

void show_number_up(const EstimatePart& p) {
  show_field_value(16, 50, format_using("###", p.number_up));
}

// Asked until the method is one whose yield is above 0; an empty entry keeps a method that
// stands and takes its number out again.
void choose_stock_method(EstimatePart& p, const Yields& yields) {
  // The loop can end only if some method yields at least one sheet. The screen guarantees this by
  // leaving on kNoFit before it gets here.
  for (;;) {
    const FieldEntry entry = enter_at(12, 50, 1);
    if (!entry.text.empty()) {
      const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(entry.text[0])));
      // Any other letter leaves the held method in place, so typing "X" while "A" stands keeps
      // "A". A "C" without a Dutch cut is taken, fails the test below, is blanked and asked again.
      if (letter == 'A' || letter == 'B' || letter == 'C') p.cutting_method = letter;
    }
    if (method_stands(p.cutting_method, yields)) {
      // The number out is derived from the method and never typed, so it has to be set again
      // whenever the method is confirmed.
      p.number_out = number_out_for(p.cutting_method, yields);
      break;
    }
    p.cutting_method = ' ';
    show_method(p);
  }
  show_method(p);
}

void enter_number_up(EstimatePart& p) {
  if (auto up = ask_number<int>(16, 50, 3, [](double v) { return whole_count(v); })) p.number_up = *up;
  // The number up never leaves here as 0, which start_yield_screen would read as not yet chosen.
  if (p.number_up == 0) p.number_up = 1;
  show_number_up(p);
}

void dutch_cut_instructions(const Session& s, const Yields& yields) {
  set_step(step::kDutchCutInstructions);
  const EstimatePart& p = s.part;
  show_screen_title();
  show_press_stock_header(3, press_stock_heading(p, s.part_number));
  Screen& screen = console().screen();
  // The side and the strip count must describe the same cut. dutch_strips makes its choice by the
  // same test, so when both directions yield equally, both come from the second dimension.
  const long side = yields.dutch_from_first_dimension() ? p.stock.across : p.stock.with;
  screen.print_at(12, 15, "Instructions for  DUTCH CUTTING  stock");
  screen.print_at(14, 10, "1. CUT THROUGH THE ");
  forms::print_reversed(between_blanks(inches_number(side)));
  screen.print(" INCH SIDE FIRST");
  screen.print_at(16, 10, "2. MAKE ");
  forms::print_reversed(between_blanks(free_format(yields.dutch_strips())));
  screen.print(" CUTS EACH ");
  // The strips are as wide as the press sheet's first dimension, the width that the yield was
  // computed with.
  forms::print_reversed(between_blanks(inches_number(p.press.across)));
  screen.print(" INCHES WIDE");
  screen.print_at(18, 10, "3. THEN CUT REMAINDER THE OPPOSITE WAY");
  forms::ask({"PRESS ANY KEY TO CONTINUE     ", forms::kPromptRow, 20}, 1);
}

Next finish_paper_part(Session& s) {
  // The save must come before the move to the next screen, since the chooser loads part 1 over the
  // values held.
  s.save_part();
  return after_paper_part(s);
}

}  // namespace

Next press_sheet_yield_screen(Session& s) {
  EstimatePart& p = s.part;
  // The yields are not stored with the part; they are worked out on each entry, so a changed stock
  // or press sheet takes effect here.
  const YieldComputation computed = compute_press_sheet_yield(p.stock, p.press);
  switch (computed.outcome) {
    case YieldOutcome::kComputed: break;
    case YieldOutcome::kPressMissing: return Next::kPressSize;
    case YieldOutcome::kPressTooLarge:
    case YieldOutcome::kNoFit:
      // Clearing the sheet makes the press size screen start again from the stock sheet, as it
      // does when the first dimension is 0. With a missing dimension the sheet is left as it is.
      p.press = SheetSize{};
      show_grain_note();
      return Next::kPressSize;
  }
  const Yields& yields = computed.yields;
  const YieldScreenStart start = start_yield_screen(
      yields, p.stock, p.press, final_size_in_thousandths(p),
      CutChoice{p.cutting_method, p.number_out, p.number_up});
  // The adjusted cut is written back before drawing, so the screen shows the method and number up
  // that agree with the present sheets.
  p.cutting_method = start.cut.method;
  p.number_out = start.cut.number_out;
  p.number_up = start.cut.number_up;

  show_screen_title();
  show_press_stock_header(3, press_stock_heading(p, s.part_number));
  Screen& screen = console().screen();
  if (!start.same_sheet) {
    forms::print_reversed_at(9, 15, " NUMBER PRESS SHEETS CUT FROM ORIGINAL STOCK ");
    screen.print_at(12, 1, "1. CHOOSE METHOD DESIRED------------------>");
    show_method(p);
    screen.print_at(13, 10, "A. GRAIN SAME AS ORIGINAL SHEET = " + free_format(yields.grain_same) + " OUT");
    screen.print_at(14, 10, "B. GRAIN OPPOSITE TO ORIGINAL = " + free_format(yields.grain_opposite) + " OUT");
    if (yields.has_dutch_cut()) {
      screen.print_at(15, 10, "C. DUTCH CUT = " + free_format(yields.dutch_cut()) + " OUT");
    }
  }
  screen.print_at(16, 1, "2. ENTER NUMBER UP ON PRESS--------------->");
  show_number_up(p);
  if (start.ask_method) choose_stock_method(p, yields);
  if (start.ask_number_up) enter_number_up(p);
  // Covers a part that held a number out but no number up: the entry is not asked then, and the 0
  // would otherwise stay.
  if (p.number_up == 0) p.number_up = 1;
  show_number_up(p);

  const forms::ChangeItem items[] = {
      {1, [&] {
         // With press and stock sheet equal the method is fixed at "A", so item 1 does nothing.
         if (!start.same_sheet) choose_stock_method(p, yields);
       }},
      {2, [&p] { enter_number_up(p); }},
  };
  const forms::MenuAnswer answer = forms::run_change_menu(forms::ChangeMenu{}, items);
  if (answer != forms::MenuAnswer::kNext) {
    return after_paper_menu(s, answer, Next::kPressSize, Next::kPressSize);
  }
  // A "C" that reaches this point has a Dutch yield above 0, because both the opening check and
  // the method entry drop it otherwise. The strip count shown is therefore at least 1.
  if (p.cutting_method == 'C') dutch_cut_instructions(s, yields);
  return finish_paper_part(s);
}

}  // namespace shop::ortelan
