#pragma once
// Typed entries as the estimate menu program takes them: every field through the field editor
// (its variant: ENTER, ESC, F1, F2, F5 and F9 end an entry; F1, F5 and F9 blank the field and set
// their flag), numbers read from the typed text and refused when they do not fit.
#include <functional>
#include <optional>
#include <string>

#include "common/frame/field_editor.h"

namespace shop::ortelan {

// The field editor at (row, column).
FieldEntry enter_at(int row, int column, int width);
// The field editor at the cursor.
FieldEntry enter_here(int width);

bool ended_with_esc(const FieldEntry& entry);
// Nothing typed, or only blanks.
bool is_empty_entry(const FieldEntry& entry);

// The number typed at (row, column), asked again until the entry is empty (nothing: no change)
// or `accept` takes its value.
template <class T>
std::optional<T> ask_number(int row, int column, int width,
                            const std::function<std::optional<T>(double)>& accept);

// The value of a typed choice: 0 when nothing or no number was typed.
double choice_value(const FieldEntry& entry);

}  // namespace shop::ortelan

#include "estimating/typed_number.h"

namespace shop::ortelan {

template <class T>
std::optional<T> ask_number(int row, int column, int width,
                            const std::function<std::optional<T>(double)>& accept) {
  for (;;) {
    const FieldEntry entry = enter_at(row, column, width);
    if (is_empty_entry(entry)) return std::nullopt;
    if (std::optional<T> value = accept(estimating::typed_value(entry.text))) return value;
  }
}

}  // namespace shop::ortelan
