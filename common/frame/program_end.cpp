#include "common/frame/program_end.h"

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

}  // namespace shop
