#include "common/frame/program_end.h"

#include <exception>
#include <string>

#include "common/console/console.h"
#include "common/printer/printer.h"
#include "common/records/record_file.h"
#include "common/runtime/env.h"

namespace shop {

void remove_owned_carrier();  // hand_over.cpp

void end_program(int status) {
  // Nothing here may throw its way out: the program is on its way out whatever happens.
  try {
    close_all_files();
  } catch (...) {
  }
  try {
    printer().close();
  } catch (...) {
  }
  // A program that ends with a failure status ends on a message (the access refusal, a target
  // that cannot be started): it stays in view. A normal end leaves a clean terminal.
  console().end_chain(status != 0);
  remove_owned_carrier();
  env().end_process(status);
}

void run_to_the_end(const std::function<void()>& life) {
  // Only the standard exceptions are caught: a test runtime's hand-over and end pass through.
  try {
    life();
    end_program(0);
  } catch (const std::exception& failure) {
    const std::string name = console().program_name();
    report_on_stderr((name.empty() ? "" : name + ": ") + failure.what());
  }
  try {
    end_program(1);
  } catch (const std::exception&) {
    env().end_process_now(1);
  }
}

}  // namespace shop
