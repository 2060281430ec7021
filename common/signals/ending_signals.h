#pragma once
// What must be done however a signal ends the process (a terminal hung up, a kill, an
// interrupt): the terminal handed back in a usable state, the chain's private files removed.
// The handler runs every cleanup registered, then lets the signal end the process as it would
// have (the default action, so the exit status still tells the signal).
namespace shop {

// A cleanup runs inside the signal handler: it may only call what is safe there (write,
// unlink, rmdir and the like) and must not wait for anything.
using SignalCleanup = void (*)();

// Registers the cleanup (a function registered twice runs once) and puts the handler in place
// for SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV and SIGABRT, each signal that is not already
// handled or ignored by someone else (a program started under "nohup" keeps ignoring SIGHUP).
void on_ending_signal(SignalCleanup cleanup);

}  // namespace shop
