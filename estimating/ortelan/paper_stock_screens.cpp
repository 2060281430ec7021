// The paper screens that choose a stock from the shop's tables: the paper group ("SELECT
// PAPER"), its sub-group and one of the sub-group's eight stock sizes. They change only the part
// held in memory; ESC saves it, F5 drops what was changed since the last save.
#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/format/between_blanks.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"
#include "common/forms/colours.h"
#include "common/frame/screen_title.h"
#include "common/records/file_names.h"
#include "common/records/job_file_record.h"
#include "estimating/estimate_hand_over.h"
#include "estimating/estimate_screen.h"
#include "estimating/ortelan/ortelan_entries.h"
#include "estimating/ortelan/ortelan_session.h"

namespace shop::ortelan {

namespace {

using namespace estimating;

// Runs each time the group screen is entered, so both files are closed before they are opened
// again. They then stay open for the sub-group and stock size screens, which read from them
// without opening anything. The group names are read only the first time in a run.
void open_paper_tables(Session& s) {
  const std::string& tables = common_block().table_path();
  s.paper_table.close();
  s.sizes_table.close();
  s.paper_table.open(join_path(tables, kPaperFileName), paper_group_record::kLength, OpenKind::Update);
  s.sizes_table.open(join_path(tables, kSizesFileName), stock_size_record::kLength, OpenKind::Update);
  // With either table empty there is nothing to choose from, so control goes to
  // shop_parameter_exit before any name is read.
  if (s.paper_table.record_count_from_length() == 0 ||
      s.sizes_table.record_count_from_length() == 0) {
    shop_parameter_exit();
  }
  if (!s.group_names) s.group_names = read_paper_group_names(s.paper_table);
}

// Groups count from 1 while the names are indexed from 0. The names must have been read by
// open_paper_tables, so the group screen has to run before any screen that calls this.
const std::string& group_name(const Session& s, int group) { return (*s.group_names)[group - 1]; }

// A group that may be chosen: one of the table's with a name, or customer-provided or
// special-order stock.
bool is_choosable_group(const Session& s, int group) {
  // These two groups are accepted whatever their names hold.
  if (group == paper_group::kCustomerProvided || group == paper_group::kSpecialOrder) return true;
  // The range is tested before the name because group_name uses the number as an index without
  // checking it; a group of 0 would look up index -1.
  return group >= 1 && group <= paper_group::kLastTableGroup && !is_empty_name(group_name(s, group));
}

bool is_table_group(int group) { return group >= 1 && group <= paper_group::kLastTableGroup; }

void print_selected(std::string_view name) { forms::print_reversed(" (" + std::string(name) + " NOW SELECTED) "); }

void draw_group_list(const Session& s) {
  Screen& screen = console().screen();
  const int columns[3] = {1, 30, 55};
  for (int k = 1; k <= 15; ++k) {
    for (int c = 0; c < 3; ++c) {
      // The list runs down three columns of 15: group 33 is k = 3 in the third column, so it
      // stands on row 9 at column 55. An empty name leaves its place blank, and the other groups
      // keep theirs.
      const int group = k + 15 * c;
      if (is_empty_name(group_name(s, group))) continue;
      screen.print_at(6 + k, columns[c], free_format(group) + ". " + group_name(s, group));
    }
  }
  screen.print_at(22, 10, "46. " + group_name(s, paper_group::kCustomerProvided));
  screen.print_at(22, 40, "47. " + group_name(s, paper_group::kSpecialOrder));
}

bool is_choosable_sub_group(const PaperGroup& group, int sub_group) {
  // The range test guards the index that follows it, so a held or typed 0 is refused without
  // touching the array.
  return sub_group >= 1 && sub_group <= kSubGroupCount &&
         !is_empty_name(group.sub_groups[sub_group - 1].name);
}

bool is_choosable_size(const StockSizes& sizes, int size) {
  // An empty size slot keeps its number but cannot be chosen.
  return size >= 1 && size <= kStockSizeCount && !sizes[size - 1].size.is_empty();
}

}  // namespace

Next paper_group_screen(Session& s) {
  open_paper_tables(s);
  show_screen_title();
  show_press_stock_header(3, press_stock_heading(s.part, s.part_number));
  draw_group_list(s);
  EstimatePart& p = s.part;
  for (;;) {
    forms::show_prompt({"SELECT PAPER"});
    // A held group is offered as selected only while it can still be chosen. The same test decides
    // below whether ENTER alone is accepted, so the prompt and the entry agree.
    if (is_choosable_group(s, p.paper_group)) {
      print_selected(name_up_to_double_blank(group_name(s, p.paper_group)));
    }
    console().screen().print(", <ENTER>=NEXT, <F5>=PREVIOUS---->");
    const FieldEntry entry = edit_field(2);
    if (forms::escaped(entry)) {
      s.save_part();
      return Next::kSelectionMenu;
    }
    if (entry.f5) {
      s.save_part();
      return back_from_paper_group(s);
    }
    if (is_empty_entry(entry)) {
      if (!is_choosable_group(s, p.paper_group)) continue;
      if (is_table_group(p.paper_group)) return Next::kPaperSubGroup;
      return Next::kCustomerProvided;
    }
    const double choice = choice_value(entry);
    const int group = static_cast<int>(choice);
    // A refused entry also gives up the held group, unlike the sub-group and size screens, where a
    // refused entry leaves the held choice as it was.
    if (group != choice || !is_choosable_group(s, group)) {
      p.paper_group = paper_group::kNone;
      continue;
    }
    p.paper_group = group;
    if (is_table_group(group)) return Next::kPaperSubGroup;
    // The item number is otherwise filled from the sizes table by the stock size screen.
    // Customer-provided and special-order stock bypass that screen, so a number left from an
    // earlier choice is cleared here.
    p.stock_item_number = 0;
    return Next::kCustomerProvided;
  }
}

Next paper_sub_group_screen(Session& s) {
  EstimatePart& p = s.part;
  const std::string group_text = name_up_to_double_blank(group_name(s, p.paper_group));
  // Until a sub-group is chosen the description is the group name alone, and ESC from this screen
  // saves it that way.
  p.stock_description = group_text;
  p.stock_description.resize(25, ' ');
  show_screen_title();
  show_press_stock_header(3, press_stock_heading(p, s.part_number));
  const PaperGroup group = read_paper_group(s.paper_table, p.paper_group);
  forms::print_reversed_at(11, 13, between_blanks(group.name));
  Screen& screen = console().screen();
  for (int k = 1; k <= 5; ++k) {
    for (int c = 0; c < 2; ++c) {
      // Sub-groups fill two columns of five: number 7 is k = 2 in the second column, so it stands
      // on row 13 at column 45.
      const int sub = k + 5 * c;
      if (is_empty_name(group.sub_groups[sub - 1].name)) continue;
      screen.print_at(11 + k, c == 0 ? 25 : 45,
                      free_format(sub) + ". " + group.sub_groups[sub - 1].name);
    }
  }
  for (;;) {
    forms::show_prompt({" SELECT PAPER SUB-GROUP"});
    if (is_choosable_sub_group(group, p.paper_sub_group)) {
      print_selected(group.sub_groups[p.paper_sub_group - 1].name);
    }
    screen.print(", <ENTER>=NEXT, <F5>=PREVIOUS-->");
    const FieldEntry entry = edit_field(2);
    if (forms::escaped(entry)) {
      s.save_part();
      return Next::kSelectionMenu;
    }
    // The chooser loads part 1 over s.part, so choices not yet saved are lost on this way back.
    // With a single part it passes straight on to the group screen.
    if (entry.f5) return Next::kPaperPartChooser;
    if (is_empty_entry(entry)) {
      if (!is_choosable_sub_group(group, p.paper_sub_group)) continue;
    } else {
      const double choice = choice_value(entry);
      const int sub = static_cast<int>(choice);
      // Asks again for a fraction, a number out of range or an unnamed sub-group, before anything
      // in the part is changed.
      if (sub != choice || !is_choosable_sub_group(group, sub)) continue;
      const PaperSubGroup& values = group.sub_groups[sub - 1];
      p.paper_sub_group = sub;
      // The table holds the height in whole tenths. Dividing by 10.0 rather than 10 keeps the
      // fraction: 35 gives 3.5.
      p.stock_height = values.height_tenths / 10.0;
      p.difficulty = values.difficulty;
      p.absorbency = values.absorbency;
    }
    // The sub-group's name goes before the group's: "WHITE" in group "OFFSET" gives "WHITE
    // OFFSET", 12 characters followed by 13 blanks. The resize pads short texts and cuts longer
    // ones, so the description is 25 characters in either case.
    p.stock_description = name_up_to_double_blank(group.sub_groups[p.paper_sub_group - 1].name) +
                          " " + group_text;
    p.stock_description.resize(25, ' ');
    return Next::kStockSize;
  }
}

Next stock_size_screen(Session& s) {
  EstimatePart& p = s.part;
  show_screen_title();
  show_press_stock_header(3, press_stock_heading(p, s.part_number));
  // The sizes are looked up by group and sub-group together, and the sub-group is used as an index
  // just below. Both must therefore be chosen before this screen runs; the sub-group screen comes
  // here only with a choosable sub-group held.
  const StockSizes sizes = read_stock_sizes(s.sizes_table, p.paper_group, p.paper_sub_group);
  const PaperGroup group = read_paper_group(s.paper_table, p.paper_group);
  forms::print_reversed_at(11, 3, between_blanks(name_up_to_double_blank(group.sub_groups[p.paper_sub_group - 1].name)));
  forms::print_reversed(between_blanks(name_up_to_double_blank(group.name)));
  Screen& screen = console().screen();
  for (int k = 1; k <= kStockSizeCount; ++k) {
    const StockSize& size = sizes[k - 1];
    if (size.size.is_empty()) continue;
    // Sizes 1 to 4 stand in the left column and 5 to 8 in the right, both from row 11: size 6
    // gives (6 - 1) % 4 + 1 = 2, so row 12 at column 60.
    screen.print_at(10 + (k - 1) % 4 + 1, k <= 4 ? 35 : 60,
                    free_format(k) + ". " + inches_in_pattern("##.###", size.size.across) +
                        " X " + inches_in_pattern("##.###", size.size.with));
  }
  for (;;) {
    forms::show_prompt({" ENTER STOCK SIZE"});
    if (is_choosable_size(sizes, p.stock_size_number)) {
      const SheetSize& chosen = sizes[p.stock_size_number - 1].size;
      print_selected(inches_number(chosen.across) + " X " + inches_number(chosen.with));
    }
    screen.print(", <ENTER>=NEXT, <F5>=PREVIOUS-->");
    const FieldEntry entry = edit_field(1);
    if (forms::escaped(entry)) {
      s.save_part();
      return Next::kSelectionMenu;
    }
    if (entry.f5) return Next::kPaperSubGroup;
    if (!is_empty_entry(entry)) {
      const double choice = choice_value(entry);
      const int size = static_cast<int>(choice);
      if (size != choice || !is_choosable_size(sizes, size)) continue;
      p.stock_size_number = size;
    } else if (p.stock.across == 0 || !is_choosable_size(sizes, p.stock_size_number)) {
      continue;  // ENTER keeps a size only when one is held
    }
    // The chosen size's values come from the table again, also when ENTER kept the size.
    const StockSize& chosen = sizes[p.stock_size_number - 1];
    // A held number can mean another sheet once the sub-group has changed. If size 3 was held,
    // ENTER takes size 3 of the present sub-group, and the dimensions, item number and price are
    // replaced together so that they describe the same stock.
    p.stock = chosen.size;
    p.stock_item_number = chosen.item_number;
    p.stock_price = chosen.price;
    // Nothing is saved here; the choice travels on in s.part to the press size screen.
    return Next::kPressSize;
  }
}

}  // namespace shop::ortelan
