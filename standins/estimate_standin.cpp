#include "standins/estimate_standin.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/frame/hand_over.h"
#include "common/frame/screen_title.h"
#include "common/frame/startup.h"
#include "standins/standin_screen.h"
#include "common/records/file_names.h"
#include "common/records/record_file.h"

namespace shop::standins {

void start_estimate_standin(const std::string& name) {
  load_block_at_start();
  console().set_program_name(name);
  CommonBlock& block = common_block();
  if (block.work_file_name().empty()) block.set_text(slot::kWorkFileName, "PASSB.EST");
  if (block.screen_foreground() == 0 && block.screen_background() == 0) {
    block.set_number(slot::kScreenForeground, 7);
  }
}

void show_estimate_standin(const std::string& name, const std::vector<std::string>& lines) {
  show_standin_heading();
  print_centred(5, name);
  int row = 8;
  for (const std::string& line : lines) print_centred(row++, line);
  print_centred(20, "THIS PROGRAM IS NOT PART OF THIS SYSTEM");
  console().show();
}

std::string work_file_full_name() {
  const CommonBlock& block = common_block();
  return join_path(block.table_path(), block.work_file_name());
}

void estimate_standin_failed(const ShopError& error) {
  Screen& screen = console().screen();
  for (int row = 22; row <= 24; ++row) screen.print_at(row, 1, std::string(79, ' '));
  const std::string what = "ERROR " + std::to_string(error.number()) + ": " + error.what();
  screen.print_at(22, 2, what.substr(0, 78));
  if (error.number() == err::kPermissionDenied) {
    screen.print_at(23, 2, "Error attempting to open a LOCKED file");
  }
  screen.print_at(24, 2, "Press Any Key to Return to KALUMER");
  console().read_key();
  close_all_files();
  hand_over("KALUMER");
}

}  // namespace shop::standins
