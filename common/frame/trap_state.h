#pragma once
// What the error trap keeps while a program runs (one per runtime, runtime.h).
#include <functional>
#include <string>

namespace shop {

struct TrapState {
  bool armed = false;    // failures go to the error trap (else they end the program at once)
  bool in_trap = false;  // a failure now ends the program: the trap does not enter itself
  std::string disk_prompt_path;                 // named by the disk message box
  std::function<void()> schedule_stamp_clearer;  // the scheduler's empty stamp
};

}  // namespace shop
