#pragma once
// The numbered change menu: a screen shows its values with numbers before them ("1. FINAL
// QTY.--->"), and the prompt line asks for the number of the one to change. The menu is
// described as data: the prompt and its keys (a variant of the usual meanings of ENTER, ESC, F5
// and F9), and the items by number, each a table of fields {row, column, width, how to read,
// where to store} or, for an item that does more, a function of its own.
//
//   const forms::ChangeField fields[] = {
//       {1, 9, 50, 20, forms::text_field(),
//        [&](const forms::TypedValue& v) { record.description = v.text; return true; },
//        [&] { show_description(); }},
//       {2, 10, 50, 2, forms::number_field(forms::kJobEntry),
//        [&](const forms::TypedValue& v) { return take_machine(v.number); },
//        [&] { show_machine(); }},
//   };
//   forms::ChangeMenu menu{{" NUMBER = CHANGE, <ENTER>=NEXT, <F5>=PREVIOUS, <ESC>=Exit->", 23, 2}};
//   switch (forms::run_change_menu(menu, forms::items_of(fields))) {
//     case forms::MenuAnswer::kNext: ...   // ENTER with nothing typed
//     case forms::MenuAnswer::kPrevious: ...
//     case forms::MenuAnswer::kExit: ...
//   }
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/forms/prompt_line.h"
#include "common/forms/typed_number.h"
#include "common/frame/field_editor.h"

namespace shop::forms {

// What ended the menu.
enum class MenuAnswer {
  kNext,      // ENTER with nothing typed, or a function key that blanks the field
  kPrevious,  // F5, in a menu where it goes back
  kExit,      // ESC
  kRestart,   // F9, in a menu where it restarts (the estimate's "RESTART EST.")
};

// Which function keys answer the menu; a key not named here ends the entry as the program's
// field editor says (a blanked field is an ENTER with nothing typed).
struct MenuKeys {
  bool f5_previous = true;
  bool f9_restart = false;
};

struct ChangeMenu {
  Prompt prompt = kChangePrompt;
  MenuKeys keys = {};
  int width = 1;                          // the field the number is typed into
  NumberReading reading = kEstimateEntry;  // how the number is read
  std::optional<Prompt> hint = kNoChangeHint;  // shown while an item is changed
  int step = 0;  // the step set before each prompt (0: left as it is), see set_step
};

// An item of the menu: the number that chooses it and what changing it does.
struct ChangeItem {
  int number = 0;
  std::function<void()> change;
};

// What a field's entry gives: the text as typed and, for a number field, its value.
struct TypedValue {
  std::string text;
  double number = 0;
};

// How a field's entry is read.
struct FieldReading {
  bool is_number = false;
  NumberReading number = kEstimateEntry;
};
constexpr FieldReading text_field() { return {false, kEstimateEntry}; }
constexpr FieldReading number_field(const NumberReading& reading) { return {true, reading}; }

// A field of an item: where it is typed, how its entry is read and where it is stored.
struct ChangeField {
  int number = 0;  // the item it belongs to; the fields of one item are taken in table order
  int row = 0;
  int column = 0;
  int width = 0;
  FieldReading reading = text_field();
  // Takes a value that was typed (never called for an empty entry: nothing typed keeps the
  // value; nor for blanks alone where the number reading takes them for nothing). False
  // refuses it.
  std::function<bool(const TypedValue&)> store;
  // After the entry, taken or not: settles and draws the value again.
  std::function<void()> after = nullptr;
  bool ask_again_when_refused = true;
};

// Takes one field: the field editor at its place until its entry is empty or taken (or, where
// it is not asked again, once), then `after`. Returns the last entry.
FieldEntry change_field(const ChangeField& field);

// The items made of a table of fields: one item per number, its fields in table order.
std::vector<ChangeItem> items_of(std::span<const ChangeField> fields);

// Runs the menu: the prompt, then the number typed at the cursor; an item's number shows the
// hint and changes the item, then the prompt comes again. Any other entry is asked again.
MenuAnswer run_change_menu(const ChangeMenu& menu, std::span<const ChangeItem> items);

// Changes the item of that number, if there is one (a screen's first filling-in takes its
// items in order). False when no item has the number.
bool change_item(std::span<const ChangeItem> items, int number);

}  // namespace shop::forms
