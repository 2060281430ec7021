#include "standins/standin_frame.h"

#include <exception>
#include <string>

#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/format/shown_text.h"
#include "common/forms/colours.h"
#include "common/frame/hand_over.h"
#include "common/frame/program_end.h"
#include "common/frame/startup.h"
#include "common/records/record_file.h"

namespace shop::standins {

namespace {

[[noreturn]] void report_failure(const Standin& standin, const ShopError& error) {
  Screen& screen = console().screen();
  forms::use_normal_colours();
  for (int row = 22; row <= 24; ++row) screen.print_at(row, 1, std::string(79, ' '));
  const std::string what =
      "ERROR " + std::to_string(error.number()) + ": " + shown_on_screen(error.what());
  // From column 2, 78 characters end at column 79, the last column blanked above.
  screen.print_at(22, 2, what.substr(0, 78));
  if (error.number() == err::kPermissionDenied) {
    screen.print_at(23, 2, "Error attempting to open a LOCKED file");
  }
  const std::string menu(standin.menu);
  screen.print_at(24, 2, menu.empty() ? "Press Any Key to Continue"
                                      : "Press Any Key to Return to " + menu);
  console().read_key();
  // Files the failed body left open are closed before another program takes over, which may want
  // to open them itself.
  close_all_files();
  if (menu.empty()) end_program(1);
  hand_over(menu);
}

}  // namespace

void run_standin(const Standin& standin, const std::function<void()>& body) {
  run_to_the_end([&] {
    // The block comes first, because the colours settled below are read from it.
    load_block_at_start();
    console().set_program_name(std::string(standin.name));
    settle_block_colours();
    // Kept outside the try so that the report, which waits for a key and hands over, runs after
    // the handlers have finished.
    ShopError failure(0, "");
    try {
      body();
      end_program(0);
    } catch (const ShopError& error) {
      failure = error;
    } catch (const std::exception& fault) {
      failure = ShopError(err::kInternalError, fault.what());
    }
    report_failure(standin, failure);
  });
}

}  // namespace shop::standins
