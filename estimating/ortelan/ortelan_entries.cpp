#include "estimating/ortelan/ortelan_entries.h"

#include <algorithm>

#include "common/console/console.h"
#include "common/console/keys.h"

namespace shop::ortelan {

FieldEntry enter_at(int row, int column, int width) {
  console().screen().locate(row, column);
  return edit_field(width);
}

FieldEntry enter_here(int width) { return edit_field(width); }

bool ended_with_esc(const FieldEntry& entry) { return entry.key == keys::kEsc; }

bool is_empty_entry(const FieldEntry& entry) {
  return std::all_of(entry.text.begin(), entry.text.end(), [](char c) { return c == ' '; });
}

double choice_value(const FieldEntry& entry) { return estimating::typed_value(entry.text); }

}  // namespace shop::ortelan
