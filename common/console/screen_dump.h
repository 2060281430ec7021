#pragma once
// The screen dump of the test contract (SHOP_SCREENS): each screen as a line
// "--- screen N PROGRAM ---" and 25 lines of UTF-8 text with trailing blanks dropped, followed by
// 25 lines of attribute bytes in hex when attributes are asked for (SHOP_ATTRS=1). The scripted
// back end writes it; tests read it back.
#include <string>
#include <vector>

#include "common/console/screen.h"

namespace shop {

// One screen of a dump.
struct DumpedScreen {
  int number = 0;
  std::string program;
  std::vector<std::string> lines;       // 25 lines of text
  std::vector<std::string> attributes;  // 25 lines of hex, when asked for
  // The 25 lines, each with its line end.
  std::string text() const;
};

// One screen as the dump holds it.
std::string screen_dump_text(int number, const std::string& program, const Screen& screen,
                             bool with_attributes);

// Every screen of a dump, in order.
std::vector<DumpedScreen> parse_screen_dump(const std::string& dump, bool with_attributes);

}  // namespace shop
