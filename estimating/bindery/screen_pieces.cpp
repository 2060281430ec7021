#include "estimating/bindery/screen_pieces.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/format/number_pattern.h"

namespace shop::bindery {

namespace {

Screen& screen() { return console().screen(); }
int foreground() { return static_cast<int>(common_block().screen_foreground()); }
int background() { return static_cast<int>(common_block().screen_background()); }

}  // namespace

void use_normal_colours() { screen().set_colors(foreground(), background()); }

void print_normal(int row, int column, std::string_view text) {
  use_normal_colours();
  screen().print_at(row, column, text);
}

void show_value(int row, int column, std::string_view text) {
  use_normal_colours();
  show_field_value(row, column, text);
}

void print_reverse(int row, int column, std::string_view text) {
  screen().set_colors(background(), foreground());
  screen().print_at(row, column, text);
  use_normal_colours();
}

void show_press_stock_header(int part, const PartHeader& header) {
  use_normal_colours();
  screen().clear();
  print_reverse(1, 1, " PRESS STOCK #" + format_using("##", part) + " ");
  print_normal(1, 40, "*");
  print_reverse(1, 41, " PAPER: " + header.paper_description + " ");
  print_normal(1, 79, "*");
  print_normal(2, 1, "FINAL QUANTITY: " + format_using("#######", header.final_quantity));
  print_normal(2, 40, "*");
  print_normal(2, 42,
               "STOCK SIZE: " + format_using("##.###", header.stock_across) + " X " +
                   format_using("##.###", header.stock_with));
  print_normal(2, 79, "*");
  print_normal(3, 1,
               "FINAL SIZE: " + format_using("##.##", header.final_size_first) + " X " +
                   format_using("##.##", header.final_size_second));
  print_normal(3, 40, "*");
  print_normal(3, 42, "JOB DESCRIPTION: " + header.description.substr(0, 15));
  print_normal(3, 79, "*");
  print_normal(4, 1, std::string(79, '-'));
}

void clear_prompt_line() { print_normal(23, 1, std::string(79, ' ')); }

void show_no_change_hint() {
  clear_prompt_line();
  print_normal(23, 32, "<ENTER>=NO CHANGE");
  print_normal(23, 70, " ");
}

void show_change_prompt() {
  clear_prompt_line();
  print_normal(23, 1, "  NUMBER = CHANGE, <ENTER>=NEXT, <F5>=PREVIOUS----->");
}

void show_run_hint() {
  clear_prompt_line();
  print_normal(23, 20, "<ENTER>=NO CHANGE, <F9>=END ENTRIES THIS SECTION");
  print_normal(23, 70, " ");
}

FieldEntry entry_at(int row, int column, int width) {
  use_normal_colours();
  screen().locate(row, column);
  return edit_field(width);
}

PromptEnd prompt_end(const FieldEntry& entry) {
  if (entry.key == keys::kEsc) return PromptEnd::kEsc;
  if (entry.key == keys::kF5) return PromptEnd::kPrevious;
  return PromptEnd::kText;
}

bool ended_by_f9(const FieldEntry& entry) { return entry.key == keys::kF9; }

}  // namespace shop::bindery
