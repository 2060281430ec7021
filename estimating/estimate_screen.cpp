/*
 * Scales a part's stored whole-number sizes to inches and lays out the header and notes of its
 * screens. press_stock_heading does the scaling, and show_press_stock_header only formats, so
 * callers that already hold inches can fill a PressStockHeading themselves.
 */
#include "estimating/estimate_screen.h"

#include "common/console/console.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"
#include "common/forms/colours.h"

namespace shop::estimating {

PressStockHeading press_stock_heading(const EstimatePart& p, int part_number) {
  // Final sizes are held in hundredths and stock sizes in thousandths, so 850 and 8500 both come
  // out as 8.5. The values must stay in the order of the members of PressStockHeading.
  return {part_number,
          p.final_quantity,
          p.final_size_first / 100.0,
          p.final_size_second / 100.0,
          p.stock_description,
          p.stock.across / 1000.0,
          p.stock.with / 1000.0,
          p.job_description};
}

void show_press_stock_header(int top_row, const PressStockHeading& h) {
  using forms::print_normal_at;
  using forms::print_reversed_at;
  const int row = top_row;
  print_reversed_at(row, 1, " PRESS STOCK #" + format_using("##", h.part) + " ");
  print_normal_at(row, 40, "*");
  print_reversed_at(row, 41, " PAPER: " + h.paper_description + " ");
  // A paper description of up to 29 characters fits before this star: it starts in column 49, and
  // the blank after it falls in column 78 at the latest.
  print_normal_at(row, 79, "*");
  print_normal_at(row + 1, 1, "FINAL QUANTITY: " + format_using("#######", h.final_quantity));
  print_normal_at(row + 1, 40, "*");
  print_normal_at(row + 1, 42, "STOCK SIZE: " + format_using("##.###", h.stock_across) + " X " +
                                   format_using("##.###", h.stock_with));
  print_normal_at(row + 1, 79, "*");
  print_normal_at(row + 2, 1, "FINAL SIZE: " + format_using("##.##", h.final_size_first) + " X " +
                                  format_using("##.##", h.final_size_second));
  print_normal_at(row + 2, 40, "*");
  // With 15 characters the text ends in column 73, short of the star in column 79; substr takes a
  // shorter description whole.
  print_normal_at(row + 2, 42, "JOB DESCRIPTION: " + h.job_description.substr(0, 15));
  print_normal_at(row + 2, 79, "*");
  print_normal_at(row + 3, 1, std::string(79, '-'));
}

void show_grain_note() {
  Screen& screen = console().screen();
  forms::print_reversed_at(16, 3, " NOTE: ");
  screen.print("  if paper grain is important, ALWAYS list dimension WITH THE GRAIN");
  screen.print_at(17, 10, "LAST and dimension ACROSS the grain FIRST (ie: 17x22 would indicate");
  screen.print_at(18, 10, "grain in the long dimension--such as bond--and 22x17 would");
  screen.print_at(19, 10, "indicate grain in the short dimension)");
}

std::string inches_text(long thousandths) {
  std::string text = std::to_string(thousandths / 1000);
  const long fraction = thousandths % 1000;
  if (fraction != 0) {
    // Adding 1000 keeps the fraction's leading zeros: for 17050 the fraction is 50, 1050 gives
    // "050", and without its last zero the result is "17.05". The fraction is not 0 here, so the
    // loop always stops at a digit.
    std::string digits = std::to_string(1000 + fraction).substr(1);
    while (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return text;
}

std::string inches_number(long thousandths) { return free_format(thousandths / 1000.0); }

std::string inches_in_pattern(std::string_view pattern, long thousandths) {
  return format_using(pattern, thousandths / 1000.0);
}

}  // namespace shop::estimating
