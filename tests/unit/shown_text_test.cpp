// Outside text in messages: control bytes shown escaped, on standard error and on the screen.
#include <gtest/gtest.h>

#include <string>

#include "common/format/shown_text.h"

namespace shop {
namespace {

struct ShownCase {
  std::string text;
  std::string on_terminal;
  std::string on_screen;
};

TEST(ShownText, ControlBytesAreEscapedAndTheRestStays) {
  const ShownCase cases[] = {
      {"PASSB.EST", "PASSB.EST", "PASSB.EST"},
      // A terminal title set, the screen cleared, a bell, a line end, DEL.
      {"x\x1b]0;owned\x07y", "x\\x1B]0;owned\\x07y", "x\\x1B]0;owned\\x07y"},
      {"\x1b[2J", "\\x1B[2J", "\\x1B[2J"},
      {"a\nb\r\tc\x7f", "a\\x0Ab\\x0D\\x09c\\x7F", "a\\x0Ab\\x0D\\x09c\\x7F"},
      {std::string("nul\0byte", 8), "nul\\x00byte", "nul\\x00byte"},
      // Well-formed UTF-8 stays on the terminal; on the screen bytes from 128 on are CP437.
      {"caf\xc3\xa9 \xe2\x94\x80", "caf\xc3\xa9 \xe2\x94\x80", "caf\xc3\xa9 \xe2\x94\x80"},
      // The C1 controls, raw or as UTF-8, a stray or overlong or cut-short sequence.
      {"\x9b" "2J", "\\x9B2J", "\x9b" "2J"},
      {"\xc2\x9b" "2J", "\\xC2\\x9B2J", "\xc2\x9b" "2J"},
      {"\xc0\xaf", "\\xC0\\xAF", "\xc0\xaf"},
      {"\xed\xa0\x80", "\\xED\\xA0\\x80", "\xed\xa0\x80"},
      {"end\xe2\x94", "end\\xE2\\x94", "end\xe2\x94"},
  };
  for (const ShownCase& c : cases) {
    EXPECT_EQ(shown_on_terminal(c.text), c.on_terminal) << c.on_terminal;
    EXPECT_EQ(shown_on_screen(c.text), c.on_screen) << c.on_terminal;
  }
}

}  // namespace
}  // namespace shop
