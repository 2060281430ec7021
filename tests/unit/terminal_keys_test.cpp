// Key decoding, Caps Lock and colour mapping of the terminal back end, without a terminal:
// the decoder reads from a list of events as curses would deliver them.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/console/keys.h"
#include "common/console/screen.h"
#include "common/console/terminal_colours.h"
#include "common/console/terminal_keys.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace shop::terminal {
namespace {

// The flag keeps the two kinds of event apart, because their numbers overlap: curses' KEY_UP is
// 259, and so is the character U+0103. Only the true flag made by code() says that a number is a
// key.
InputEvent ch(char32_t c) { return {false, static_cast<int>(c)}; }
InputEvent code(int curses_code) { return {true, curses_code}; }

// Makes one event per code point, so "\x1b[A" becomes three events, ESC, [ and A, and the decoder
// has to put the sequence together itself.
std::vector<InputEvent> text(std::u32string_view s) {
  std::vector<InputEvent> out;
  for (char32_t c : s) out.push_back(ch(c));
  return out;
}

// text() can make character events only, so a case that mixes typed text with curses codes is put
// together here, part after part in the order given.
std::vector<InputEvent> join(std::initializer_list<std::vector<InputEvent>> parts) {
  std::vector<InputEvent> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Feeds the events in order, then runs dry (as a read that times out).
std::vector<int> decode(const std::vector<InputEvent>& events, bool caps_lock = false,
                        CapsLockStyle style = CapsLockStyle::kUpper) {
  // Held through a shared pointer so that copies of the reader below draw on one queue; a queue
  // held inside the lambda would be copied with it and replay its events.
  auto queue = std::make_shared<std::deque<InputEvent>>(events.begin(), events.end());
  KeyDecoder decoder(
      [queue](int) -> std::optional<InputEvent> {
        // An empty queue stands for silence on the line, which settles an unfinished sequence:
        // after ESC alone it yields the Esc key, after ESC [ 1 it yields nothing.
        if (queue->empty()) return std::nullopt;
        InputEvent e = queue->front();
        queue->pop_front();
        return e;
      },
      25);
  // Both settings are made before the first key is read, so one setting holds for the whole case.
  decoder.set_caps_lock(caps_lock);
  decoder.set_caps_lock_style(style);
  std::vector<int> keys;
  // Stops at the first kNoKey, so the decoder must read on past events that have no key. For NUL
  // followed by x the result is x; returning kNoKey for the NUL would end the loop with an empty
  // list.
  for (int key = decoder.next(0); key != kNoKey; key = decoder.next(0)) keys.push_back(key);
  return keys;
}

// The expected list can be shorter than the events: a sequence collapses into one key, and events
// without a code leave nothing behind.
struct DecodeCase {
  const char* name;
  std::vector<InputEvent> events;
  std::vector<int> expected;
};

TEST(TerminalKeys, DecodesWhatTerminalsSend) {
  // Dropped input sits beside input that must survive. CSI 16~ falls in the gap between F5 (15~)
  // and F6 (17~) and gives nothing, as does 23~. Up with modifier 1, which means no modifier, is
  // still Up, while modifier 5 drops the key. A curses key in the middle of a sequence discards
  // the part read so far but is itself kept.
  const std::vector<DecodeCase> cases = {
      {"printable text", text(U"a1 Z~"), {'a', '1', ' ', 'Z', '~'}},
      {"enter as CR, LF and the keypad key", {ch(U'\r'), ch(U'\n'), code(KEY_ENTER)}, {13, 13, 13}},
      {"backspace as DEL, Ctrl-H and the curses key", {ch(0x7F), ch(8), code(KEY_BACKSPACE)}, {8, 8, 8}},
      {"tab and control keys", {ch(9), ch(1), ch(26)}, {9, 1, 26}},
      {"Ctrl-Space has no code", {ch(0), ch(U'x')}, {'x'}},
      {"curses function keys",
       {code(KEY_F(1)), code(KEY_F(5)), code(KEY_F(10)), code(KEY_F(11)), code(KEY_F(12))},
       {keys::kF1, keys::kF5, keys::kF10}},
      {"curses cursor block",
       {code(KEY_UP), code(KEY_DOWN), code(KEY_LEFT), code(KEY_RIGHT), code(KEY_HOME),
        code(KEY_END), code(KEY_PPAGE), code(KEY_NPAGE), code(KEY_IC), code(KEY_DC)},
       {keys::kUp, keys::kDown, keys::kLeft, keys::kRight, keys::kHome, keys::kEnd, keys::kPgUp,
        keys::kPgDn, keys::kIns, keys::kDel}},
      {"keypad corners and VT220 names",
       {code(KEY_A1), code(KEY_A3), code(KEY_C1), code(KEY_C3), code(KEY_B2), code(KEY_FIND),
        code(KEY_SELECT), code(KEY_MOUSE)},
       {keys::kHome, keys::kPgUp, keys::kEnd, keys::kPgDn, keys::kHome, keys::kEnd}},
      {"Shift+Tab as the curses key and as CSI Z", {code(KEY_BTAB), ch(27), ch(U'['), ch(U'Z')},
       {keys::kShiftTab, keys::kShiftTab}},
      {"lone ESC", {ch(27)}, {keys::kEsc}},
      {"ESC pressed twice", {ch(27), ch(27)}, {keys::kEsc, keys::kEsc}},
      {"ESC then a letter typed fast", text(U"\x1bx"), {keys::kEsc, 'x'}},
      {"ESC then a curses key", {ch(27), code(KEY_UP)}, {keys::kEsc, keys::kUp}},
      {"SS3 function and cursor keys", text(U"\x1bOP\x1bOS\x1bOA\x1bOD\x1bOH\x1bOF"),
       {keys::kF1, keys::kF4, keys::kUp, keys::kLeft, keys::kHome, keys::kEnd}},
      {"SS3 keypad in application mode", text(U"\x1bOM\x1bOp\x1bOy\x1bOn\x1bOk"),
       {keys::kEnter, '0', '9', '.', '+'}},
      {"CSI cursor keys", text(U"\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F\x1b[1;1A"),
       {keys::kUp, keys::kDown, keys::kRight, keys::kLeft, keys::kHome, keys::kEnd, keys::kUp}},
      {"CSI editing block", text(U"\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~\x1b[7~\x1b[8~"),
       {keys::kHome, keys::kIns, keys::kDel, keys::kEnd, keys::kPgUp, keys::kPgDn, keys::kHome,
        keys::kEnd}},
      {"CSI function keys", text(U"\x1b[11~\x1b[15~\x1b[17~\x1b[21~\x1b[16~\x1b[23~"),
       {keys::kF1, keys::kF5, keys::kF6, keys::kF10}},
      {"Linux console F1-F5", text(U"\x1b[[A\x1b[[E\x1b[[Z"), {keys::kF1, keys::kF5}},
      {"modified keys have no code", text(U"\x1b[1;5A\x1b[3;2~\x1b[1;2P\x1bO2Qz"), {'z'}},
      {"private and paste sequences dropped", text(U"\x1b[?1;2c\x1b[200~ab\x1b[201~"), {'a', 'b'}},
      {"sequence then text", text(U"\x1b[Aab"), {keys::kUp, 'a', 'b'}},
      {"sequence cut short is dropped", text(U"\x1b[1"), {}},
      {"Alt-[ cut short is dropped", text(U"q\x1b["), {'q'}},
      {"sequence broken by a curses key", {ch(27), ch(U'['), code(KEY_F(2))}, {keys::kF2}},
      {"resize reported", {code(KEY_RESIZE), ch(U'a')}, {kResized, 'a'}},
      {"Unicode in code page 437", text(U"\u00e9\u2593\u25a0\u2554\u00a0\u00df"),
       {130, 178, 254, 201, 255, 225}},
      {"Unicode outside code page 437, and control-range glyphs, ignored",
       text(U"\u20ac\u263a\u266a\u2302\u0085k"), {'k'}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode(c.events), c.expected) << c.name;
  }
}

// The letters typed "Spring", then keys Caps Lock never changes, under each style with the
// programs' Caps Lock on, and with it off.
TEST(TerminalKeys, CapsLockChangesLettersOnlyAsTheStyleSays) {
  struct Case {
    CapsLockStyle style;
    bool on;
    std::vector<int> expected;
  };
  // The neighbours of the letter ranges are here to catch a range test that is off by one: @ is 64
  // and ` is 96, just before A and a, and { is 123, just after z. The 130 is é in code page 437, a
  // letter that is still left alone.
  const std::vector<int> others = {'1', '{', '@', '`', keys::kF1, 130, keys::kUp};
  const auto with_others = [&](std::string_view letters) {
    std::vector<int> keys(letters.begin(), letters.end());
    keys.insert(keys.end(), others.begin(), others.end());
    return keys;
  };
  // With the lock on, kUpper keeps the capital S and raises the rest, kSwap also turns the S into
  // s, and kOff changes nothing. With the lock off the style must not matter.
  const std::vector<Case> cases = {
      {CapsLockStyle::kUpper, true, with_others("SPRING")},
      {CapsLockStyle::kSwap, true, with_others("sPRING")},
      {CapsLockStyle::kOff, true, with_others("Spring")},
      {CapsLockStyle::kUpper, false, with_others("Spring")},
      {CapsLockStyle::kSwap, false, with_others("Spring")},
  };
  // The order has to match the list of unchanged keys above. F1 is sent as ESC O P, so its letters
  // also show that Caps Lock works on finished keys and not on the characters of a sequence.
  const auto typed = join({text(U"Spring1{@`\x1bOP"), {ch(U'\u00e9'), code(KEY_UP)}});
  for (const Case& c : cases) {
    EXPECT_EQ(decode(typed, c.on, c.style), c.expected) << static_cast<int>(c.style) << " " << c.on;
  }
}

TEST(TerminalKeys, EveryHighCodePage437ByteTypesBackAsItself) {
  // Going out and back fails if two bytes share one character, since the way back can name only
  // one of them. The check for a value comes first because reading an empty optional is undefined.
  for (int byte = 128; byte <= 255; ++byte) {
    auto back = unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(byte)));
    ASSERT_TRUE(back.has_value()) << byte;
    EXPECT_EQ(*back, byte);
  }
}

TEST(TerminalColours, PcColoursInCursesOrder) {
  // PC colours hold blue in bit 0 and red in bit 2, curses the other way round, so the mapping
  // swaps those bits: PC 3, cyan, becomes curses 6, and PC 6, brown, becomes curses 3, yellow.
  const int expected[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                           COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(curses_colour(pc), expected[pc]) << pc;
}

TEST(TerminalColours, PairsAreDistinctAndWithinTheTerminalsRange) {
  for (int foregrounds : {8, 16}) {
    // One flag for each possible pair, 64 or 128. As many distinct numbers in that range must use
    // each one exactly once. The range is asserted before the number is used as an index.
    std::vector<bool> used(foregrounds * 8, false);
    for (int fg = 0; fg < foregrounds; ++fg) {
      for (int bg = 0; bg < 8; ++bg) {
        int pair = colour_pair(fg, bg);
        ASSERT_GE(pair, 0);
        ASSERT_LT(pair, foregrounds * 8) << fg << "/" << bg;
        EXPECT_FALSE(used[pair]) << fg << "/" << bg;
        used[pair] = true;
      }
    }
  }
  // Curses reserves pair 0 for the default colours, so white on black has to land there.
  EXPECT_EQ(colour_pair(COLOR_WHITE, COLOR_BLACK), 0);
  // Sixteen foregrounds on eight backgrounds need 128 pairs, so a terminal with 16 colours but
  // only 64 pairs falls back to 8.
  EXPECT_EQ(foreground_count(true, 8, 64), 8);
  EXPECT_EQ(foreground_count(true, 256, 65536), 16);
  EXPECT_EQ(foreground_count(true, 16, 64), 8);  // no room for 128 pairs
  EXPECT_EQ(foreground_count(false, 0, 0), 0);
}

TEST(TerminalColours, AttributeLooks) {
  struct Case {
    std::uint8_t attr;
    int foregrounds;
    int fg, bg;
    bool bold, blink, reverse;
  };
  // Bits 0 to 2 of the attribute are the foreground, bit 3 its brightness, bits 4 to 6 the
  // background and bit 7 blink. 0x4E is thus foreground 6 made bright on background 4. With 8
  // foregrounds brightness shows as bold, with 16 as the colour number plus 8.
  const Case cases[] = {
      {0x07, 8, COLOR_WHITE, COLOR_BLACK, false, false, false},
      {0x1F, 8, COLOR_WHITE, COLOR_BLUE, true, false, false},     // bright white on blue
      {0x1F, 16, COLOR_WHITE + 8, COLOR_BLUE, false, false, false},
      {0x4E, 8, COLOR_YELLOW, COLOR_RED, true, false, false},     // yellow is bright brown
      {0x70, 8, COLOR_BLACK, COLOR_WHITE, false, false, false},   // inverse bar
      {0x8C, 16, COLOR_RED + 8, COLOR_BLACK, false, true, false}, // blinking bright red
      {0xF3, 8, COLOR_CYAN, COLOR_WHITE, false, true, false},     // bit 7 is blink, not bright
      {0x70, 0, 0, 0, false, false, true},                        // no colours: reverse
      {0x0F, 0, 0, 0, true, false, false},
  };
  for (const auto& c : cases) {
    CellLook look = look_for_attribute(c.attr, c.foregrounds);
    // Without colours pair 0 is expected whatever fg and bg hold, and the look rests on bold,
    // blink and reverse alone.
    int expected_pair = c.foregrounds == 0 ? 0 : colour_pair(c.fg, c.bg);
    EXPECT_EQ(look.pair, expected_pair) << std::hex << int(c.attr) << " " << c.foregrounds;
    EXPECT_EQ(look.bold, c.bold) << std::hex << int(c.attr);
    EXPECT_EQ(look.blink, c.blink) << std::hex << int(c.attr);
    EXPECT_EQ(look.reverse, c.reverse) << std::hex << int(c.attr);
  }
}

}  // namespace
}  // namespace shop::terminal
