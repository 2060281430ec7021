#include "common/frame/program_end.h"

#include <cstdio>
#include <cstdlib>

#include "common/console/console.h"
#include "common/printer/printer.h"
#include "common/records/record_file.h"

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
  console().shut_down();
  remove_owned_carrier();
  std::fflush(nullptr);
  std::exit(status);
}

}  // namespace shop
