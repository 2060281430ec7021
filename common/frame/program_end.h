#pragma once
// The one way a program ends without handing over: its files are closed, the last screen goes
// out and the terminal is handed back in its own colours (cleared after a normal end, status
// 0; otherwise the last screen's message stays in view), and the process exits with the status
// given.
namespace shop {

[[noreturn]] void end_program(int status);

}  // namespace shop
