#pragma once
// The field editor every typed entry of the suite goes through: a row of placeholder characters
// at the cursor, keys read one at a time without echo, and an end on ENTER, ESC, a full
// one-character field or one of the function keys the program lets end an entry.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/frame/program_id.h"

namespace shop {

// Which typed characters a text field takes, and how it stores them.
enum class TextRule {
  kA,  // codes 32-90 as typed; everything from 91 up refused
  kB,  // codes 32-90 as typed; from 91 up stored as the character 32 lower ("a" -> "A")
  kC,  // as B, but "\" kept as typed
  kD,  // as B, but "a" to "z" kept as typed (lower-case letters stay lower case)
};

// A set of function keys F1-F10: bit n stands for Fn.
using FunctionKeySet = std::uint16_t;
constexpr FunctionKeySet function_key_bit(int n) { return static_cast<FunctionKeySet>(1u << n); }
constexpr FunctionKeySet kNoFunctionKeys = 0;

// How one program's field editor differs from the others'.
struct FieldEditorVariant {
  ProgramId program;
  std::uint8_t placeholder;         // 178 (shaded block) or 254 (small square)
  TextRule text_rule;
  FunctionKeySet ending_keys;       // end the entry at once; the field keeps what it shows
  FunctionKeySet blanking_keys;     // blank the whole field and end
  FunctionKeySet flag_keys;         // of the blanking keys, those that also set their end flag
  bool backspace_redraws;           // the whole field is drawn again on backspace
};

// The variant of each program, indexed by ProgramId. The key sorter and the scheduler have no
// field editor; their rows are those of the plainest editor (178, rule B, no function key).
const FieldEditorVariant& field_editor_variant(ProgramId program);

// What an entry left for the caller.
struct FieldEntry {
  std::string text;  // what was entered and stored (no commas of a numeric field)
  // The last key read: 27 (ESC), 13 (ENTER), a function key (15104 F1 ... 17152 F9), or the key
  // typed when a one-character field ended by itself.
  int key = 0;
  int row = 0;     // where the field began on the screen (from 1)
  int column = 0;
  // 1 when that key blanked the field and ended the entry (only in programs that keep a flag
  // for it), else 0.
  bool f1 = false;
  bool f5 = false;
  bool f7 = false;
  bool f9 = false;
};

// Takes one entry at the cursor. field_width > 0: a text field of that many characters (the
// program's text rule applies); < 0: a numeric field of |field_width| characters (digits, one
// ".", a "-" or "+" only as the first character, "," shown and counted but not stored); 0 is
// taken as 1. A key already waiting is dropped first where the console back end drops keys
// typed ahead (the terminal keeps them: they are the user's). A value that show_field_value()
// put at the field's place and that is still shown there is blanked over its whole width first
// (it may be wider than the field). Keys:
//   ESC ends, the field keeping what it shows; ENTER blanks the rest of the field and ends;
//   a function key ends, blanks the field and ends (setting its flag where the program keeps
//   one), or is ignored, as the program's variant says; every other extended key is ignored;
//   the character 29 moves the cursor back to the field's start (the text stays as it is);
//   BACKSPACE removes the last character shown (nothing on an empty field);
//   an accepted character is printed at the cursor and stored; when the field is full, other
//   characters are ignored; a one-character field ends with its first accepted character.
// Characters below 32 that are not handled above are refused.
FieldEntry edit_field(int field_width, const FieldEditorVariant& variant);

// The same with the variant of the running program (current_program()).
FieldEntry edit_field(int field_width);

// Prints a field's value at its place (where the field's entry begins) in the current colours.
// A value can be wider than its field (a number too big for its pattern is shown whole with "%"
// in front), so the place remembers what it shows: a shorter value printed where a wider one
// shown this way still stands is padded with blanks over the whole width the wider one used,
// and an entry begun there blanks that width before the field is drawn. Nothing past column 80
// is blanked, and a place whose characters something else has since overwritten is left as it
// is.
void show_field_value(int row, int column, std::string_view text);

}  // namespace shop
