#pragma once
// The prompt lines of the screens: a line of its own (row 23 on most screens), blanked and
// written anew each time, after which the field is taken at the cursor.
#include <string_view>

#include "common/frame/field_editor.h"

namespace shop::forms {

constexpr int kPromptRow = 23;

// A prompt and its place. The text is not copied: a literal, or a text that outlives the prompt.
struct Prompt {
  std::string_view text;
  int row = kPromptRow;
  int column = 1;
};

// The prompt of the numbered change menus and the hint shown while an item is changed.
constexpr Prompt kChangePrompt{"  NUMBER = CHANGE, <ENTER>=NEXT, <F5>=PREVIOUS----->"};
constexpr Prompt kNoChangeHint{"<ENTER>=NO CHANGE", kPromptRow, 32};

// Blanks the prompt's row to column 79 and prints the prompt at its column in the normal
// colours; the cursor stands after it.
void show_prompt(const Prompt& prompt);

// The prompt row blanked to column 79 in the normal colours, the cursor at its start.
void clear_prompt_line(int row = kPromptRow);

// The prompt shown, then a field of the width at the cursor (the field editor of the program).
FieldEntry ask(const Prompt& prompt, int width);

// The field editor at a place, in the normal colours.
FieldEntry enter_at(int row, int column, int width);

// The entry ended with ESC.
bool escaped(const FieldEntry& entry);

}  // namespace shop::forms
