#pragma once
// The real terminal: shows the screen model through ncurses and turns the terminal's keys into
// the suite's key codes.
#include <memory>

#include "common/console/console.h"

namespace shop {

// Starts curses on first use. Fails with a clear message (and exit status 2) when the terminal
// is smaller than 80x25 or is no terminal at all.
std::unique_ptr<ConsoleBackend> make_terminal_backend();

}  // namespace shop
