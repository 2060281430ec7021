/*
 * Draws the sorter's messages straight onto the console screen, taking drive paths from the common
 * block at the moment of drawing. The banner returns at once so that the pass can work beneath it,
 * the empty-file message holds for a fixed time, and the disk prompts block until a key is read.
 */
#include "sorting/sorter_screens.h"

#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/forms/colours.h"

namespace shop::sorting {

void show_pass_banner(int row, int column, std::string_view banner) {
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(row, column, banner);
  console().show();
}

void show_empty_file(std::string_view message) {
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(10, 10, message);
  // 0.2 minutes is 12 seconds.
  pause_minutes(0.2);
}

// Seventy blanks from column 1 overwrite columns 1 to 70 and leave the rest of the row as it was.
void status_line() { forms::print_normal_at(25, 1, std::string(70, ' ')); }

void prompt_customer_disk() {
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(10, 10, "Insert Customer File Disk into Drive " + common_block().data_path());
  screen.print_at(12, 1, "Strike Any Key When Ready");
  console().read_key();
}

void prompt_program_disk() {
  const CommonBlock& block = common_block();
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(10, 10, "Insert Program Disk into Drive " + block.program_path());
  screen.print_at(12, 1, "Insert Data Disk into Drive " + block.data_path());
  screen.print_at(14, 1, "Strike Any Key When Ready");
  console().read_key();
}

}  // namespace shop::sorting
