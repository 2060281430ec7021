#pragma once
// A line typed with echo, as the run-time's line input takes one (the scheduler's due-date
// review asks for its date so): each character typed shows at the cursor, backspace takes back
// the last one, ESC takes back all typed so far, ENTER ends the line. Function and cursor keys
// are ignored, and so is a character beyond the line's length.
#include <cstddef>
#include <string>

namespace shop::forms {

// The line typed at the cursor, in the current colours: at most max_length characters, and no
// more than the cursor's row holds.
std::string read_echo_line(std::size_t max_length);

}  // namespace shop::forms
