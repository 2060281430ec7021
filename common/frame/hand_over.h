#pragma once
// Hand-over: the running program is replaced by the next one, which receives the shared block.
#include <string>

namespace shop {

// The statuses a hand-over that cannot happen ends the program with.
constexpr int kNoSuchProgram = 4;    // not a program name, or no such program to start
constexpr int kBlockNotWritten = 5;  // the block carrier cannot be written

// A name a program may hand over to: not empty, no path separator, no "..".
bool is_valid_program_name(const std::string& name);

// True when program_path + name is a program that a hand-over can start.
bool program_exists(const std::string& program_name);

// The carrier file of this chain: SHOP_BLOCK, or (for the first program of a chain started from
// the shell without it) a new private file, exported as SHOP_BLOCK for the programs that follow.
const std::string& block_carrier_path();

// When this chain's carrier is a private one (made by its first program), a signal that ends
// the process (SIGTERM, SIGHUP, SIGINT ...) removes it and its folder. Called when the carrier
// is made and by every later program of the chain as it starts.
void guard_owned_carrier();

// Writes the block (and the screen) to the carrier, closes all files and the printer and
// replaces the process by program_path + name, started directly (no shell). The block is
// written before anything else can fail, so it is never lost; a carrier that cannot be written
// is reported on the screen with its error number and the program ends with status 5; a name
// that is not a program name, or a target that does not exist or cannot be started, is
// reported on the screen by name and the program ends with status 4. Does not return.
[[noreturn]] void hand_over(const std::string& program_name);

}  // namespace shop
