#pragma once
// The one way a program ends without handing over: its files are closed, the last screen goes
// out (the terminal is restored) and the process exits with the status given.
namespace shop {

[[noreturn]] void end_program(int status);

}  // namespace shop
