// A program of the suite for tests of the frame: it starts as the program PROBE_PROGRAM names,
// shows the screen title, waits for a key and then does what the environment asks:
//   PROBE_PRINT=text     prints the text and a line end on "LPT1:" and waits for a key
//   PROBE_ERROR=n        then fails with error n at step 1200
//   PROBE_FAULT=1        then fails with a fault of its own (a block offset out of range)
//   PROBE_HAND_OVER=name then hands over to name
// Without any of them it ends normally.
#include <cstdlib>
#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/frame/error_trap.h"
#include "common/frame/hand_over.h"
#include "common/frame/program_id.h"
#include "common/frame/screen_title.h"
#include "common/frame/startup.h"
#include "common/printer/printer.h"

namespace {

shop::ProgramId program_from_environment() {
  const char* name = std::getenv("PROBE_PROGRAM");
  for (int i = 0; i < shop::kProgramCount; ++i) {
    auto id = static_cast<shop::ProgramId>(i);
    if (name && shop::program_name_of(id) == name) return id;
  }
  return shop::ProgramId::kActual;
}

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

int main() {
  shop::run_program(program_from_environment(), [] {
    // The estimate menu arms its trap only after its first table; the probe has none.
    if (!shop::error_trap_armed()) shop::arm_error_trap();
    shop::show_screen_title();
    shop::console().screen().print_at(5, 1, "PROBE READY");
    shop::console().read_key();
    shop::set_step(1200);
    if (!env("PROBE_PRINT").empty()) {
      shop::printer().print(env("PROBE_PRINT"));
      shop::printer().new_line();
      shop::console().screen().print_at(6, 1, "PRINTED");
      shop::console().read_key();
    }
    if (!env("PROBE_ERROR").empty()) {
      throw shop::ShopError(std::atoi(env("PROBE_ERROR").c_str()), "probe failure");
    }
    if (!env("PROBE_FAULT").empty()) shop::common_block().extension_single(0);
    if (!env("PROBE_HAND_OVER").empty()) shop::hand_over(env("PROBE_HAND_OVER"));
  });
}
