/*
 * Reads the estimate tables into plain structures that no longer depend on the file. Every reader
 * follows the same pattern: work out the record number, read that record, then get its fields, so
 * a get belongs to the latest read on that table. Records and sub-groups count from 1 while the
 * arrays count from 0, hence the shifts by one in the indexes.
 */
#include "estimating/shop_tables.h"

#include <algorithm>

namespace shop::estimating {

namespace {

bool is_blankish(char c) { return c == ' ' || c == '\0'; }

}  // namespace

// A name of length zero also counts as empty, since all_of holds for an empty range.
bool is_empty_name(std::string_view name) {
  return std::all_of(name.begin(), name.end(), is_blankish);
}

std::string name_up_to_double_blank(std::string_view name) {
  std::string text(name);
  // Zero bytes become blanks first, so that two of them, or a blank and a zero byte, also end the
  // name. "BOND  WHITE" gives "BOND"; a name that begins with two blanks gives "".
  std::replace(text.begin(), text.end(), '\0', ' ');
  const std::size_t double_blank = text.find("  ");
  if (double_blank != std::string::npos) text.resize(double_blank);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

JobClassNames read_job_class_names(RecordFile& table) {
  JobClassNames names;
  for (int i = 0; i < kJobClassCount; ++i) {
    table.read(job_class_record_number(i));
    names[i] = table.get(job_class_record::kName);
  }
  return names;
}

PaperGroup read_paper_group(RecordFile& table, int group) {
  PaperGroup g;
  table.read(paper_group_record_number(group));
  g.name = table.get(paper_group_record::kName);
  for (int s = 1; s <= kSubGroupCount; ++s) {
    PaperSubGroup& sub = g.sub_groups[s - 1];
    sub.name = table.get(paper_group_record::sub_group_name(s));
    // stored() keeps the scaled integer: a difficulty of 1.25 arrives as 125, matching the units
    // noted in PaperSubGroup.
    sub.difficulty = table.get(paper_group_record::difficulty(s).stored());
    sub.height_tenths = table.get(paper_group_record::height(s).stored());
    sub.absorbency = table.get(paper_group_record::absorbency(s).stored());
  }
  return g;
}

PaperGroupNames read_paper_group_names(RecordFile& table) {
  PaperGroupNames names;
  for (int g = 1; g <= paper_group::kLastTableGroup; ++g) {
    table.read(paper_group_record_number(g));
    names[g - 1] = table.get(paper_group_record::kName);
  }
  // Groups 46 and 47 have no record in the table, so their names are fixed here, at indexes 45 and
  // 46.
  names[paper_group::kCustomerProvided - 1] = "CUSTOMER PROVIDED";
  names[paper_group::kSpecialOrder - 1] = "SPECIAL ORDER";
  return names;
}

StockSizes read_stock_sizes(RecordFile& table, int group, int sub_group) {
  StockSizes sizes;
  // Group 2, sub-group 3 is record 1 x 10 + 3 + 1 = 14.
  const std::int64_t record = stock_size_record_number(group, sub_group);
  // Zero bytes would read as sizes of 32.768 inches: past the end the slots are empty.
  if (record > table.record_count_from_length()) return sizes;
  table.read(record);
  for (int k = 1; k <= kStockSizeCount; ++k) {
    StockSize& s = sizes[k - 1];
    // The order matters: SheetSize takes the dimension across the grain first.
    s.size = {table.get(stock_size_record::across(k)), table.get(stock_size_record::with(k))};
    s.price = table.get(stock_size_record::price(k));
    s.item_number = table.get(stock_size_record::item_number(k));
  }
  return sizes;
}

}  // namespace shop::estimating
