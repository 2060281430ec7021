#pragma once
// Typed entries as the estimate menu program takes them: every field through the field editor
// (its variant: ENTER, ESC, F1, F2, F5 and F9 end an entry; F1, F5 and F9 blank the field and set
// their flag), numbers read in the estimate programs' reading (forms::kEstimateEntry) and
// refused when they do not fit.
#include <functional>
#include <optional>

#include "common/forms/change_menu.h"
#include "common/forms/prompt_line.h"
#include "common/frame/field_editor.h"

namespace shop::ortelan {

using forms::enter_at;

// Nothing typed, or only blanks.
bool is_empty_entry(const FieldEntry& entry);

// The number typed at (row, column), asked again until the entry is empty (nothing: no change)
// or `accept` takes its value.
template <class T>
std::optional<T> ask_number(int row, int column, int width,
                            const std::function<std::optional<T>(double)>& accept) {
  std::optional<T> taken;
  forms::change_field({0, row, column, width, forms::number_field(forms::kEstimateEntry),
                       [&](const forms::TypedValue& typed) {
                         taken = accept(typed.number);
                         return taken.has_value();
                       }});
  return taken;
}

// The value of a typed choice: 0 when nothing or no number was typed.
double choice_value(const FieldEntry& entry);

// A change menu of the estimate menu program: its prompt with the numbers read as it reads
// them, the no-change hint while an item is changed.
forms::ChangeMenu change_menu(std::string_view prompt, forms::MenuKeys keys = {});

}  // namespace shop::ortelan
