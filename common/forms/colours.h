#pragma once
// The screen colours of the shared block: the normal pair (screen_foreground on
// screen_background) and its reverse (the background as foreground on the foreground as
// background), in which screens print headings, marks and column heads.
#include <string_view>

namespace shop::forms {

// The normal pair as the current colours.
void use_normal_colours();

// Prints at the cursor, or at a place, in the reversed pair; the normal pair is current
// afterwards and the cursor stands after the text.
void print_reversed(std::string_view text);
void print_reversed_at(int row, int column, std::string_view text);

// Prints at a place in the normal pair, set first.
void print_normal_at(int row, int column, std::string_view text);

// A field's value at its place in the normal pair: a wider value shown there before leaves
// nothing behind (show_field_value, field_editor.h).
void show_value_at(int row, int column, std::string_view text);

}  // namespace shop::forms
