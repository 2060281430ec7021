/*
 * Runs numbered menus over a table of fields. items_of groups the fields by number into items,
 * run_change_menu prompts until a key or an empty entry ends it, and each chosen item calls
 * change_field for its fields, which edits, stores and then redraws.
 */
#include "common/forms/change_menu.h"

#include <algorithm>

#include "common/console/keys.h"
#include "common/error/shop_error.h"

namespace shop::forms {

namespace {

bool blank_only(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

const ChangeItem* find_item(std::span<const ChangeItem> items, double number) {
  for (const ChangeItem& item : items) {
    // The typed number is compared unrounded, so 1.5 matches no item; if two items share a number,
    // the first wins.
    if (item.number == number) return &item;
  }
  return nullptr;
}

}  // namespace

FieldEntry change_field(const ChangeField& field) {
  FieldEntry entry;
  for (;;) {
    entry = enter_at(field.row, field.column, field.width);
    const bool nothing =
        entry.text.empty() ||
        (field.reading.is_number &&
         field.reading.number.blank_entry == NumberReading::BlankEntry::kNothing &&
         blank_only(entry.text));
    if (nothing) break;
    TypedValue value{entry.text, 0};
    if (field.reading.is_number) value.number = typed_number(entry.text, field.reading.number);
    if (field.store(value) || !field.ask_again_when_refused) break;
  }
  // Reached on every way out of the loop, an empty entry included, so the screen can be settled
  // even when nothing was stored.
  if (field.after) field.after();
  return entry;
}

std::vector<ChangeItem> items_of(std::span<const ChangeField> fields) {
  std::vector<ChangeItem> items;
  for (const ChangeField& field : fields) {
    if (find_item(items, field.number)) continue;
    const int number = field.number;
    // The function holds a span, not a copy of the fields, so the table must outlive the items
    // made from it.
    items.push_back({number, [fields, number] {
                       for (const ChangeField& f : fields) {
                         if (f.number == number) change_field(f);
                       }
                     }});
  }
  return items;
}

MenuAnswer run_change_menu(const ChangeMenu& menu, std::span<const ChangeItem> items) {
  for (;;) {
    // Set again on each pass, since changing an item may have moved the step.
    if (menu.step != 0) set_step(menu.step);
    const FieldEntry entry = ask(menu.prompt, menu.width);
    // Keys are tested before the text, so F9, ESC or F5 ends the menu even with a number typed.
    if (menu.keys.f9_restart && entry.key == keys::kF9) return MenuAnswer::kRestart;
    if (escaped(entry)) return MenuAnswer::kExit;
    if (menu.keys.f5_previous && entry.key == keys::kF5) return MenuAnswer::kPrevious;
    if (entry.text.empty()) return MenuAnswer::kNext;
    const ChangeItem* item = find_item(items, typed_number(entry.text, menu.reading));
    if (!item) continue;
    if (menu.hint) show_prompt(*menu.hint);
    item->change();
  }
}

bool change_item(std::span<const ChangeItem> items, int number) {
  // Goes straight to the item, with neither the menu's prompt nor its hint.
  const ChangeItem* item = find_item(items, number);
  if (!item) return false;
  item->change();
  return true;
}

}  // namespace shop::forms
