/*
 * Gives the screens small helpers that test for a blank entry, read a typed choice as a number and
 * fill in a menu's prompt and keys.
 */
#include "estimating/ortelan/ortelan_entries.h"

#include <algorithm>

#include "common/forms/typed_number.h"

namespace shop::ortelan {

bool is_empty_entry(const FieldEntry& entry) {
  // all_of is also true for an empty text, so no length test is needed.
  return std::all_of(entry.text.begin(), entry.text.end(), [](char c) { return c == ' '; });
}

double choice_value(const FieldEntry& entry) {
  return forms::typed_number(entry.text, forms::kEstimateEntry);
}

forms::ChangeMenu change_menu(std::string_view prompt, forms::MenuKeys keys) {
  forms::ChangeMenu menu;
  menu.prompt = {prompt};
  menu.keys = keys;
  return menu;
}

}  // namespace shop::ortelan
