#include "common/frame/field_editor.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/frame/current_program.h"
#include "common/runtime/runtime.h"

namespace shop {

namespace {

constexpr std::uint8_t kShadedBlock = 178;
constexpr std::uint8_t kSmallSquare = 254;
constexpr int kCursorToFieldStart = 29;

constexpr FunctionKeySet F1 = function_key_bit(1);
constexpr FunctionKeySet F2 = function_key_bit(2);
constexpr FunctionKeySet F5 = function_key_bit(5);
constexpr FunctionKeySet F7 = function_key_bit(7);
constexpr FunctionKeySet F9 = function_key_bit(9);
constexpr FunctionKeySet kNone = kNoFunctionKeys;

using P = ProgramId;
using R = TextRule;

// program, placeholder, text rule, keys that end, keys that blank and end, of these the keys
// that set a flag, backspace redraws the field.
constexpr std::array<FieldEditorVariant, kProgramCount> kVariants = {{
    {P::kVomirek, kShadedBlock, R::kB, kNone, kNone, kNone, false},  // no field editor
    {P::kOrtelan, kShadedBlock, R::kD, F2, F1 | F5 | F9, F1 | F5 | F9, true},
    {P::kHaskiro, kShadedBlock, R::kD, F2, F1 | F5 | F7 | F9, F1 | F5 | F9, false},
    {P::kActual, kShadedBlock, R::kB, F2, F1 | F5 | F9, kNone, false},
    {P::kDeskora, kShadedBlock, R::kB, kNone, kNone, kNone, false},
    {P::kMiranok, kShadedBlock, R::kB, kNone, kNone, kNone, false},
    {P::kKorvine, kShadedBlock, R::kB, kNone, kNone, kNone, false},
    {P::kPeltra, kShadedBlock, R::kB, kNone, kNone, kNone, false},  // no field editor
    {P::kLundari, kShadedBlock, R::kB, kNone, F5, F5, false},
    {P::kFendrima, kSmallSquare, R::kC, F2, kNone, kNone, false},
    {P::kTalvero, kSmallSquare, R::kC, kNone, F1 | F2 | F5 | F9, F5, false},
    {P::kQuentaro, kShadedBlock, R::kA, F2, kNone, kNone, false},
    {P::kBrisalon, kShadedBlock, R::kA, F2, kNone, kNone, false},
}};

constexpr bool rows_follow_program_ids() {
  for (int i = 0; i < kProgramCount; ++i) {
    if (kVariants[i].program != static_cast<ProgramId>(i)) return false;
  }
  return true;
}
static_assert(rows_follow_program_ids(), "one row per program, in ProgramId order");

// F1 to F10 as 1 to 10; 0 for any other extended key.
int function_key_number(int key) {
  const int scan = keys::scan_code(key);
  return (scan >= keys::scan_code(keys::kF1) && scan <= keys::scan_code(keys::kF10))
             ? scan - keys::scan_code(keys::kF1) + 1
             : 0;
}

void set_end_flag(FieldEntry& entry, int function_key) {
  switch (function_key) {
    case 1: entry.f1 = true; break;
    case 5: entry.f5 = true; break;
    case 7: entry.f7 = true; break;
    case 9: entry.f9 = true; break;
    default: break;
  }
}

// The character a text field stores for a typed key under the rule, or none when refused.
std::optional<char> text_character(TextRule rule, int key) {
  if (key < 32 || key > 255) return std::nullopt;
  if (key <= 'Z') return static_cast<char>(key);
  if (rule == TextRule::kA) return std::nullopt;
  if (rule == TextRule::kC && key == '\\') return static_cast<char>(key);
  if (rule == TextRule::kD && key >= 'a' && key <= 'z') return static_cast<char>(key);
  return static_cast<char>(key - 32);
}

struct NumericMarks {
  bool point = false;
  bool sign = false;
};

// Whether a numeric field takes the key, given what it shows so far.
bool numeric_accepts(int key, const std::string& shown, const NumericMarks& marks) {
  if (key >= '0' && key <= '9') return true;
  if (key == '.') return !marks.point;
  if (key == ',') return true;
  if (key == '-' || key == '+') return shown.empty() && !marks.sign;
  return false;
}

// Moves the cursor by a number of positions along the screen, row after row.
void move_cursor(Screen& screen, int delta) {
  int position = (screen.row() - 1) * Screen::kCols + (screen.col() - 1) + delta;
  position = std::max(position, 0);
  screen.locate(position / Screen::kCols + 1, position % Screen::kCols + 1);
}

// What show_field_value() last printed at each place, as far as the row holds it (kept in the
// runtime with the screen it speaks of).
using ShownValues = std::map<std::pair<int, int>, std::string>;
ShownValues& shown_values() { return runtime().shown_field_values; }

std::string_view on_row(int column, std::string_view text) {
  return text.substr(0, std::min<std::size_t>(text.size(), Screen::kCols - column + 1));
}

// True when the screen still shows the text from the place on.
bool still_shown(int row, int column, const std::string& text) {
  const Screen& screen = console().screen();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (screen.cell(row, column + static_cast<int>(i)).ch != static_cast<std::uint8_t>(text[i])) {
      return false;
    }
  }
  return true;
}

// The value shown from the place on, when the screen still shows it; the place is forgotten.
std::string take_value_at(int row, int column) {
  const auto found = shown_values().find({row, column});
  if (found == shown_values().end()) return "";
  std::string value = std::move(found->second);
  shown_values().erase(found);
  return still_shown(row, column, value) ? value : "";
}

// Blanks every value still shown over the place (an entry may begin inside a value, after a
// "$" of its pattern) and forgets them. The cursor goes back to the place.
void blank_values_over(int row, int column) {
  Screen& screen = console().screen();
  ShownValues& values = shown_values();
  for (auto it = values.lower_bound({row, 1}); it != values.end() && it->first.first == row;) {
    const int start = it->first.second;
    if (start > column || start + static_cast<int>(it->second.size()) <= column) {
      ++it;
      continue;
    }
    if (still_shown(row, start, it->second)) {
      screen.print_at(row, start, std::string(it->second.size(), ' '));
    }
    it = values.erase(it);
  }
  screen.locate(row, column);
}

}  // namespace

void show_field_value(int row, int column, std::string_view text) {
  Screen& screen = console().screen();
  screen.locate(row, column);
  row = screen.row();
  column = screen.col();
  const std::string previous = take_value_at(row, column);
  std::string shown(text);
  if (previous.size() > on_row(column, shown).size()) shown.resize(previous.size(), ' ');
  screen.print(shown);
  shown_values()[{row, column}] = std::string(on_row(column, shown));
}

const FieldEditorVariant& field_editor_variant(ProgramId program) {
  return kVariants[static_cast<int>(program)];
}

FieldEntry edit_field(int field_width, const FieldEditorVariant& variant) {
  FieldEntry entry;
  console().discard_waiting_key();
  if (field_width == 0) field_width = 1;
  const bool numeric = field_width < 0;
  const int width = std::abs(field_width);
  Screen& screen = console().screen();
  entry.row = screen.row();
  entry.column = screen.col();
  blank_values_over(entry.row, entry.column);

  const std::string placeholders(static_cast<std::size_t>(width),
                                 static_cast<char>(variant.placeholder));
  screen.print(placeholders);
  screen.locate(entry.row, entry.column);

  std::string shown;  // the characters shown, commas of a numeric field included
  NumericMarks marks;
  for (;;) {
    const int key = console().read_key();
    entry.key = key;
    if (key == keys::kEsc) break;

    if (keys::is_extended(key)) {
      const int number = function_key_number(key);
      if (number == 0) continue;
      const FunctionKeySet bit = function_key_bit(number);
      if (variant.ending_keys & bit) break;
      if (variant.blanking_keys & bit) {
        if (variant.flag_keys & bit) set_end_flag(entry, number);
        screen.locate(entry.row, entry.column);
        screen.print(std::string(static_cast<std::size_t>(width), ' '));
        break;
      }
      continue;
    }

    if (key == keys::kEnter) {
      screen.print(std::string(static_cast<std::size_t>(width) - shown.size(), ' '));
      break;
    }

    if (key == kCursorToFieldStart) {
      move_cursor(screen, -static_cast<int>(shown.size()));
      continue;
    }

    if (key == keys::kBackspace) {
      if (shown.empty()) continue;
      const char removed = shown.back();
      shown.pop_back();
      const bool was_stored = !(numeric && removed == ',');
      if (was_stored && !entry.text.empty()) entry.text.pop_back();
      if (numeric && removed == '.') marks.point = false;
      if (numeric && (removed == '-' || removed == '+')) marks.sign = false;
      if (variant.backspace_redraws) {
        screen.locate(entry.row, entry.column);
        screen.print(placeholders);
        screen.locate(entry.row, entry.column);
        screen.print(entry.text);
      } else {
        move_cursor(screen, -1);
        screen.print(std::string(1, static_cast<char>(variant.placeholder)));
        move_cursor(screen, -1);
      }
      continue;
    }

    if (static_cast<int>(shown.size()) == width) continue;

    char accepted = 0;
    if (numeric) {
      if (!numeric_accepts(key, shown, marks)) continue;
      accepted = static_cast<char>(key);
      if (accepted == '.') marks.point = true;
      if (accepted == '-' || accepted == '+') marks.sign = true;
    } else {
      const std::optional<char> stored = text_character(variant.text_rule, key);
      if (!stored) continue;
      accepted = *stored;
    }
    screen.print(std::string(1, accepted));
    shown.push_back(accepted);
    if (!(numeric && accepted == ',')) entry.text.push_back(accepted);
    if (width == 1) break;
  }
  return entry;
}

FieldEntry edit_field(int field_width) {
  return edit_field(field_width, field_editor_variant(current_program()));
}

}  // namespace shop
