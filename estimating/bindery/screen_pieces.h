#pragma once
// The pieces every bindery screen shares: the colour pairs, the press-stock header at the top,
// the prompt lines of row 23 and the typed entries.
#include <string>
#include <string_view>

#include "common/frame/field_editor.h"
#include "estimating/bindery/bindery_work_file.h"

namespace shop::bindery {

// Prints text at a place in the normal colours (the shared block's pair) or reversed (its
// background on its foreground); the normal pair is current again afterwards. The cursor
// stands after the text.
void print_normal(int row, int column, std::string_view text);
void print_reverse(int row, int column, std::string_view text);
// Sets the normal pair as the current colours.
void use_normal_colours();
// Prints a field's value at its place in the normal colours; a wider value shown there before
// leaves nothing behind (show_field_value).
void show_value(int row, int column, std::string_view text);

// Clears the screen and draws the header of every bindery, miscellaneous and overtime screen:
// part number and paper on row 1, final quantity and stock size on row 2, final size and job
// description on row 3, 79 hyphens on row 4.
void show_press_stock_header(int part, const PartHeader& header);

// Row 23 prompt lines.
void show_no_change_hint();  // "<ENTER>=NO CHANGE" at column 32
void clear_prompt_line();    // blanks to column 79
void show_change_prompt();   // "  NUMBER = CHANGE, <ENTER>=NEXT, <F5>=PREVIOUS----->"
void show_run_hint();        // "<ENTER>=NO CHANGE, <F9>=END ENTRIES THIS SECTION" at column 20

// An entry of the given width (a text field) at a place on the screen.
FieldEntry entry_at(int row, int column, int width);

// How an entry at a prompt ended: ESC and F5 have meanings of their own; every other ending key
// counts as ENTER with what was typed.
enum class PromptEnd { kEsc, kPrevious, kText };
PromptEnd prompt_end(const FieldEntry& entry);

// Whether an entry ended with F9 (end the entries of this section).
bool ended_by_f9(const FieldEntry& entry);

}  // namespace shop::bindery
