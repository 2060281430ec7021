#include "common/console/terminal_keys.h"

#include <string>
#include <utility>

#include "common/console/keys.h"
#include "common/console/screen.h"

// Only the key constants are wanted here; no curses macros in this file.
#define NCURSES_NOMACROS
#if __has_include(<ncursesw/curses.h>)
#include <ncursesw/curses.h>
#else
#include <curses.h>
#endif

namespace shop::terminal {

namespace {

using Status = EscapeMatch::Status;

// Longer than any key's sequence: past this a runaway sequence is dropped.
constexpr std::size_t kLongestSequence = 32;

int function_key(int n) { return keys::kF1 + (n - 1) * 256; }

// ESC O <final>: the application-mode cursor keys, F1-F4 and the numeric keypad.
int ss3_key(char32_t final) {
  switch (final) {
    case U'P': return keys::kF1;
    case U'Q': return keys::kF2;
    case U'R': return keys::kF3;
    case U'S': return keys::kF4;
    case U'A': return keys::kUp;
    case U'B': return keys::kDown;
    case U'C': return keys::kRight;
    case U'D': return keys::kLeft;
    case U'H': return keys::kHome;
    case U'F': return keys::kEnd;
    case U'M': return keys::kEnter;
    case U'j': return '*';
    case U'k': return '+';
    case U'l': return ',';
    case U'm': return '-';
    case U'n': return '.';
    case U'o': return '/';
    case U'X': return '=';
    default: break;
  }
  if (final >= U'p' && final <= U'y') return '0' + static_cast<int>(final - U'p');
  return kNoKey;
}

// ESC [ n ~: the editing block and the function keys as VT220-style terminals send them.
int csi_tilde_key(int n) {
  switch (n) {
    case 1: case 7: return keys::kHome;
    case 2: return keys::kIns;
    case 3: return keys::kDel;
    case 4: case 8: return keys::kEnd;
    case 5: return keys::kPgUp;
    case 6: return keys::kPgDn;
    default: break;
  }
  if (n >= 11 && n <= 15) return function_key(n - 10);  // F1-F5
  if (n >= 17 && n <= 21) return function_key(n - 11);  // F6-F10
  return kNoKey;
}

// ESC [ <final> with no number other than 1: the cursor keys (normal mode), F1-F4 and
// Shift+Tab (ESC [ Z).
int csi_letter_key(char32_t final) {
  switch (final) {
    case U'A': return keys::kUp;
    case U'B': return keys::kDown;
    case U'C': return keys::kRight;
    case U'D': return keys::kLeft;
    case U'H': return keys::kHome;
    case U'F': return keys::kEnd;
    case U'P': return keys::kF1;
    case U'Q': return keys::kF2;
    case U'R': return keys::kF3;
    case U'S': return keys::kF4;
    case U'Z': return keys::kShiftTab;
    default: return kNoKey;
  }
}

EscapeMatch key_or_ignored(int key) {
  return key != kNoKey ? EscapeMatch{Status::kKey, key} : EscapeMatch{Status::kIgnored};
}

EscapeMatch match_ss3(std::u32string_view s) {
  // Some terminals put a modifier digit between O and the final letter (ESC O 2 P).
  std::size_t i = 1;
  while (i < s.size() && ((s[i] >= U'0' && s[i] <= U'9') || s[i] == U';')) ++i;
  if (i >= s.size()) return {Status::kIncomplete};
  if (i > 1) return {Status::kIgnored};
  return key_or_ignored(ss3_key(s[i]));
}

EscapeMatch match_csi(std::u32string_view s) {
  if (s.size() < 2) return {Status::kIncomplete};
  if (s[1] == U'[') {  // the Linux console's F1-F5: ESC [ [ A .. ESC [ [ E
    if (s.size() < 3) return {Status::kIncomplete};
    if (s[2] >= U'A' && s[2] <= U'E') return {Status::kKey, function_key(1 + int(s[2] - U'A'))};
    return {Status::kIgnored};
  }
  std::size_t i = 1;
  while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3F) ++i;  // parameters
  std::u32string_view params = s.substr(1, i - 1);
  while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) ++i;  // intermediates
  if (i >= s.size()) return {Status::kIncomplete};
  char32_t final = s[i];
  if (final < 0x40 || final > 0x7E || i != params.size() + 1) return {Status::kIgnored};

  // Numbers separated by ';'; a private marker (< = > ?) makes it no key.
  int numbers[2] = {-1, -1};
  int count = 0;
  for (char32_t c : params) {
    if (c == U';') {
      if (++count > 1) return {Status::kIgnored};
    } else if (c >= U'0' && c <= U'9') {
      int& n = numbers[count];
      n = (n < 0 ? 0 : n) * 10 + int(c - U'0');
      if (n > 9999) return {Status::kIgnored};
    } else {
      return {Status::kIgnored};
    }
  }
  // A modifier other than 1 (none) is Shift, Alt or Ctrl with the key.
  if (numbers[1] > 1) return {Status::kIgnored};

  if (final == U'~') return key_or_ignored(csi_tilde_key(numbers[0]));
  if (numbers[0] > 1) return {Status::kIgnored};
  return key_or_ignored(csi_letter_key(final));
}

}  // namespace

int key_from_curses_code(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(10)) return function_key(code - KEY_F(0));
  switch (code) {
    case KEY_UP: return keys::kUp;
    case KEY_DOWN: return keys::kDown;
    case KEY_LEFT: return keys::kLeft;
    case KEY_RIGHT: return keys::kRight;
    case KEY_HOME: case KEY_A1: case KEY_FIND: return keys::kHome;
    case KEY_END: case KEY_C1: case KEY_SELECT: return keys::kEnd;
    case KEY_PPAGE: case KEY_A3: return keys::kPgUp;
    case KEY_NPAGE: case KEY_C3: return keys::kPgDn;
    case KEY_IC: return keys::kIns;
    case KEY_DC: return keys::kDel;
    case KEY_ENTER: return keys::kEnter;
    case KEY_BACKSPACE: return keys::kBackspace;
    case KEY_BTAB: return keys::kShiftTab;
    default: return kNoKey;
  }
}

std::optional<std::uint8_t> unicode_to_cp437(char32_t ch) {
  if (ch < 0x80) return std::nullopt;
  for (int byte = 128; byte <= 255; ++byte) {
    if (cp437_to_unicode(static_cast<std::uint8_t>(byte)) == ch) {
      return static_cast<std::uint8_t>(byte);
    }
  }
  return std::nullopt;
}

int key_from_character(char32_t ch) {
  if (ch == U'\r' || ch == U'\n') return keys::kEnter;
  if (ch == 0x7F) return keys::kBackspace;
  if (ch == 0) return kNoKey;  // Ctrl-Space: no key on the PC
  if (ch < 0x80) return static_cast<int>(ch);
  if (auto byte = unicode_to_cp437(ch)) return *byte;
  return kNoKey;
}

EscapeMatch match_escape_sequence(std::u32string_view after_esc) {
  if (after_esc.empty()) return {Status::kIncomplete};
  if (after_esc.size() > kLongestSequence) return {Status::kIgnored};
  if (after_esc[0] == U'O') return match_ss3(after_esc);
  if (after_esc[0] == U'[') return match_csi(after_esc);
  return {Status::kNotASequence};
}

std::string keys_as_text(const std::vector<int>& keys) {
  std::string text;
  for (int key : keys) {
    if (!text.empty()) text += ',';
    text += std::to_string(key);
  }
  return text;
}

std::vector<int> keys_from_text(std::string_view text) {
  std::vector<int> keys;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    int key = 0;
    bool digits = !item.empty() && item.size() <= 5;
    for (char c : item) {
      if (c < '0' || c > '9') digits = false;
      else key = key * 10 + (c - '0');
    }
    if (digits && key > 0 && key <= 0xFFFF) keys.push_back(key);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return keys;
}

std::optional<CapsLockStyle> caps_lock_style_named(std::string_view name) {
  if (name == "upper") return CapsLockStyle::kUpper;
  if (name == "swap") return CapsLockStyle::kSwap;
  if (name == "off") return CapsLockStyle::kOff;
  return std::nullopt;
}

int apply_caps_lock(int key, bool caps_lock_on, CapsLockStyle style) {
  if (!caps_lock_on || style == CapsLockStyle::kOff) return key;
  if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
  if (key >= 'A' && key <= 'Z' && style == CapsLockStyle::kSwap) return key - 'A' + 'a';
  return key;
}

KeyDecoder::KeyDecoder(InputSource source, int sequence_timeout_ms)
    : source_(std::move(source)), sequence_timeout_ms_(sequence_timeout_ms) {}

std::optional<InputEvent> KeyDecoder::take(int timeout_ms) {
  if (!put_back_.empty()) {
    InputEvent event = put_back_.front();
    put_back_.pop_front();
    return event;
  }
  return source_(timeout_ms);
}

void KeyDecoder::queue_keys(const std::vector<int>& keys) {
  queued_.insert(queued_.begin(), keys.begin(), keys.end());
}

std::vector<int> KeyDecoder::take_held_keys() {
  std::vector<int> held(queued_.begin(), queued_.end());
  queued_.clear();
  while (!put_back_.empty()) {
    const int key = next(0);
    if (key != kNoKey && key != kResized) held.push_back(key);
  }
  return held;
}

int KeyDecoder::next(int timeout_ms) {
  if (!queued_.empty()) {
    const int key = queued_.front();
    queued_.pop_front();
    return key;
  }
  for (;;) {
    std::optional<InputEvent> event = take(timeout_ms);
    if (!event) return kNoKey;
    int key = kNoKey;
    if (event->is_key_code) {
      if (event->code == KEY_RESIZE) return kResized;
      key = key_from_curses_code(event->code);
    } else if (event->code == keys::kEsc) {
      key = read_escape_sequence();
    } else {
      key = key_from_character(static_cast<char32_t>(event->code));
    }
    if (key != kNoKey) return apply_caps_lock(key, caps_lock_, caps_lock_style_);
  }
}

// Called after an ESC: curses passes on the sequences its terminal description does not
// know as ESC followed by their characters, which arrive within a few milliseconds. An ESC
// with nothing after it in that time is the ESC key.
int KeyDecoder::read_escape_sequence() {
  std::u32string gathered;
  for (;;) {
    EscapeMatch match = match_escape_sequence(gathered);
    switch (match.status) {
      case Status::kKey:
        return match.key;
      case Status::kIgnored:
        return kNoKey;
      case Status::kNotASequence:
        // ESC and then another key typed fast: both count.
        for (auto c = gathered.rbegin(); c != gathered.rend(); ++c) {
          put_back_.push_front(InputEvent{false, static_cast<int>(*c)});
        }
        return keys::kEsc;
      case Status::kIncomplete:
        break;
    }
    std::optional<InputEvent> event = take(sequence_timeout_ms_);
    if (!event || event->is_key_code) {
      // A curses key stands on its own; a begun sequence cut short is dropped.
      if (event) put_back_.push_front(*event);
      return gathered.empty() ? keys::kEsc : kNoKey;
    }
    gathered.push_back(static_cast<char32_t>(event->code));
  }
}

}  // namespace shop::terminal
