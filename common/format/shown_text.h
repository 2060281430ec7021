#pragma once
// Text from outside the program (a settings line, a file name, a program name in the block) put
// into a message, shown so that it cannot act on the terminal: a control byte is written as
// \xNN instead of being sent as it is, so a settings line cannot set the terminal's title, clear
// it or move its cursor from inside an error message.
#include <string>
#include <string_view>

namespace shop {

// For standard error, which the terminal reads as UTF-8: the C0 controls, DEL, the C1 controls
// (U+0080 to U+009F) and every byte that is not part of well-formed UTF-8 are escaped; other
// characters stay as they are.
std::string shown_on_terminal(std::string_view text);

// For the 80x25 screen, whose characters are CP437 bytes: the bytes 0-31 and 127 are escaped;
// the bytes from 128 on are the screen's own letters and stay.
std::string shown_on_screen(std::string_view cp437_text);

}  // namespace shop
