#include "estimating/estimate_screen.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"

namespace shop::estimating {

namespace {

constexpr int kPromptRow = 23;

int foreground() { return static_cast<int>(common_block().screen_foreground()); }
int background() { return static_cast<int>(common_block().screen_background()); }

void blank_prompt_row() {
  Screen& screen = console().screen();
  screen.print_at(kPromptRow, 1, std::string(79, ' '));
  screen.locate(kPromptRow, 1);
}

std::string hundredths_in_pattern(int hundredths) {
  return format_using("##.##", hundredths / 100.0);
}

}  // namespace

void print_reversed(std::string_view text) {
  Screen& screen = console().screen();
  screen.set_colors(background(), foreground());
  screen.print(text);
  screen.set_colors(foreground(), background());
}

void print_reversed_at(int row, int column, std::string_view text) {
  console().screen().locate(row, column);
  print_reversed(text);
}

void show_no_change_hint() {
  // The whole row goes: a hint over the change prompt must not leave the prompt's start.
  blank_prompt_row();
  std::string hint = "<ENTER>=NO CHANGE";
  hint.resize(79 - 32 + 1, ' ');
  console().screen().print_at(kPromptRow, 32, hint);
}

void clear_prompt_line() { blank_prompt_row(); }

void show_change_prompt() { show_prompt("  NUMBER = CHANGE, <ENTER>=NEXT, <F5>=PREVIOUS----->"); }

void show_prompt(std::string_view prompt) {
  blank_prompt_row();
  console().screen().print(prompt);
}

void show_press_stock_header(const EstimatePart& part, int part_number) {
  Screen& screen = console().screen();
  print_reversed_at(3, 1, " PRESS STOCK #" + format_using("##", part_number) + " ");
  screen.print_at(4, 1, "FINAL QUANTITY: " + format_using("#######", part.final_quantity));
  screen.print_at(4, 40, "*");
  screen.print_at(5, 1, "FINAL SIZE: " + hundredths_in_pattern(part.final_size_first) + " X " +
                            hundredths_in_pattern(part.final_size_second));
  screen.print_at(5, 40, "*");
  screen.print_at(3, 40, "*");
  print_reversed(" PAPER: " + part.stock_description + " ");
  screen.print_at(3, 79, "*");
  screen.print_at(4, 42, "STOCK SIZE: " + inches_in_pattern("##.###", part.stock.across) + " X " +
                             inches_in_pattern("##.###", part.stock.with));
  screen.print_at(4, 79, "*");
  screen.print_at(5, 42, "JOB DESCRIPTION: " + part.job_description.substr(0, 15));
  screen.print_at(5, 79, "*");
  screen.print_at(6, 1, std::string(79, '-'));
}

void show_grain_note() {
  Screen& screen = console().screen();
  print_reversed_at(16, 3, " NOTE: ");
  screen.print("  if paper grain is important, ALWAYS list dimension WITH THE GRAIN");
  screen.print_at(17, 10, "LAST and dimension ACROSS the grain FIRST (ie: 17x22 would indicate");
  screen.print_at(18, 10, "grain in the long dimension--such as bond--and 22x17 would");
  screen.print_at(19, 10, "indicate grain in the short dimension)");
}

std::string inches_text(long thousandths) {
  std::string text = std::to_string(thousandths / 1000);
  const long fraction = thousandths % 1000;
  if (fraction != 0) {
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
