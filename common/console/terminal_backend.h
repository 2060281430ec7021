#pragma once
// The real terminal: shows the screen model through ncurses and turns the terminal's keys into
// the suite's key codes.
#include <memory>

#include "common/console/console.h"

namespace shop {

// Internal: carried by a hand-over: the keys typed ahead that this program had read from the
// terminal but not used (one typed right after an ESC is read to tell the ESC from a key's
// escape sequence), so that the next program gets them first.
constexpr const char* kEnvKeysAhead = "SHOP_KEYS_AHEAD";

// Starts curses on first use. Fails with a clear message (and exit status 2) when the terminal
// is smaller than 80x25 or is no terminal at all.
std::unique_ptr<ConsoleBackend> make_terminal_backend();

}  // namespace shop
