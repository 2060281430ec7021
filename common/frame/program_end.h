#pragma once
// The one way a program ends without handing over: its files are closed, the last screen goes
// out and the terminal is handed back in its own colours (cleared after a normal end, status
// 0; otherwise the last screen's message stays in view), and the process exits with the status
// given.
#include <functional>

namespace shop {

[[noreturn]] void end_program(int status);

// Runs the whole life of a program or stand-in, which ends the process itself (an end or a
// hand-over); when it returns the program ends with status 0. Nothing escapes it: a failure
// that every frame inside let through (a fault of the runtime itself) is said on stderr and the
// program ends with status 1.
[[noreturn]] void run_to_the_end(const std::function<void()>& life);

}  // namespace shop
