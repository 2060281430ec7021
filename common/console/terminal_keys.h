#pragma once
// Turning what a terminal delivers (characters, curses key codes, raw escape sequences) into
// the suite's key codes (keys.h). Kept apart from curses' screen handling so that it can be
// tested without a terminal: the decoder reads from any event source.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shop::terminal {

// One input event as curses' wget_wch() delivers it: a typed Unicode character, or a curses
// key code (KEY_F(1), KEY_UP, KEY_RESIZE ...).
struct InputEvent {
  bool is_key_code = false;
  int code = 0;
};

// The next input event, waiting at most timeout_ms milliseconds (-1: as long as it takes);
// nothing when none came in that time.
using InputSource = std::function<std::optional<InputEvent>(int timeout_ms)>;

// What KeyDecoder::next() returns besides a key code (key codes are 1 and up).
constexpr int kNoKey = 0;
constexpr int kResized = -1;

// A curses key code as a suite key: F1-F10, the cursor block, ENTER, backspace; kNoKey for
// keys the suite has no code for.
int key_from_curses_code(int curses_code);

// A typed character as a suite key: ASCII as its code (line feed and carriage return as ENTER,
// DEL as backspace), other characters as their code-page-437 byte when they have one; kNoKey
// otherwise. ESC (27) comes back as 27: the decoder deals with the sequences it may begin.
int key_from_character(char32_t ch);

// The code-page-437 byte (128-255) showing a Unicode character, if there is one. The glyphs
// of the control range (1-31, 127) are left out: typing a smiley must not act as Ctrl-A.
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch);

// How the characters that followed an ESC read as an escape sequence.
struct EscapeMatch {
  enum class Status {
    kKey,            // a whole sequence for a suite key: `key`
    kIgnored,        // a whole sequence the suite has no key for (or a garbled one)
    kIncomplete,     // a sequence has begun; more characters are needed
    kNotASequence,   // the ESC was a key of its own; the characters are keys of their own
  };
  Status status;
  int key = kNoKey;
};

// Matches the characters after an ESC: SS3 (ESC O P, ESC O A ...), CSI (ESC [ A,
// ESC [ 1 1 ~, ESC [ 1 ; 5 A ...) and the Linux console's ESC [ [ A. Sequences with
// Shift/Ctrl/Alt modifiers are ignored, as the suite has no codes for such keys.
EscapeMatch match_escape_sequence(std::u32string_view after_esc);

// What the programs' Caps Lock does to typed letters on a terminal, which cannot see the Caps
// Lock or Shift of its own keyboard (the shop's setting "caps_lock"):
enum class CapsLockStyle {
  kUpper,  // "upper", the default: small letters arrive as capitals, capitals stay capitals
  kSwap,   // "swap": as a PC keyboard with Caps Lock on: a-z become A-Z and A-Z become a-z
  kOff,    // "off": letters arrive as typed
};

// The style a setting's value names ("upper", "swap", "off"); nothing for any other text.
std::optional<CapsLockStyle> caps_lock_style_named(std::string_view name);

// A typed key with Caps Lock on or off under the style; keys other than the letters a-z and
// A-Z, and every key while Caps Lock is off, pass unchanged.
int apply_caps_lock(int key, bool caps_lock_on, CapsLockStyle style);

// Keys as a hand-over carries them in the environment ("13,15104,50"), and back; what is no key
// code in the text is left out.
std::string keys_as_text(const std::vector<int>& keys);
std::vector<int> keys_from_text(std::string_view text);

// Reads input events and hands out suite keys, one at a time.
class KeyDecoder {
 public:
  // sequence_timeout_ms: how long to wait for the next character of an escape sequence.
  KeyDecoder(InputSource source, int sequence_timeout_ms);

  // The next suite key, kResized when the terminal changed size, or kNoKey when no key came
  // within timeout_ms (-1: wait as long as it takes; keys the suite has no code for are
  // skipped, so kNoKey then means the source gave up).
  int next(int timeout_ms);

  // Keys the previous program of a chain had read but not used: next() gives them out first,
  // as they are.
  void queue_keys(const std::vector<int>& keys);
  // The keys this process holds that the next program of a chain must have: those queued and
  // those read past an ESC. Reads the source only to finish an escape sequence begun.
  std::vector<int> take_held_keys();

  void set_caps_lock(bool on) { caps_lock_ = on; }
  void set_caps_lock_style(CapsLockStyle style) { caps_lock_style_ = style; }

 private:
  std::optional<InputEvent> take(int timeout_ms);
  int read_escape_sequence();

  InputSource source_;
  int sequence_timeout_ms_;
  bool caps_lock_ = false;
  CapsLockStyle caps_lock_style_ = CapsLockStyle::kUpper;
  // Events read while looking for a sequence that turned out to be keys of their own.
  std::deque<InputEvent> put_back_;
  std::deque<int> queued_;
};

}  // namespace shop::terminal
