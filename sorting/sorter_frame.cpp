#include "sorting/sorter_frame.h"

#include <cstdio>
#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/format/free_format.h"
#include "common/frame/current_program.h"
#include "common/frame/hand_over.h"
#include "common/frame/program_end.h"
#include "common/frame/program_id.h"
#include "common/frame/startup.h"
#include "common/records/encoding.h"
#include "common/records/record_file.h"
#include "sorting/key_passes.h"
#include "sorting/pause.h"
#include "sorting/sort_steps.h"
#include "sorting/sorter_screens.h"

namespace shop::sorting {

namespace {

// An error in the start, before the trap is the handler (a malformed clock setting, say).
[[noreturn]] void fail_before_trap(const ShopError& error) {
  Screen& screen = console().screen();
  screen.new_line();
  screen.print("ERROR" + free_format(error.number()) + " IN LINE" + free_format(error.step()) +
               " OF VOMIREK");
  end_program(1);
}

}  // namespace

SortSelection sort_selection(float sort_selector) {
  const double rounded = round_half_even(sort_selector);
  if (rounded == 1) return SortSelection::kCustomers;
  if (rounded == 2) return SortSelection::kJobs;
  return SortSelection::kNothing;
}

void sorter_start() {
  set_current_program(ProgramId::kVomirek);
  set_step(step::kStart);
  console().set_program_name(std::string(program_name_of(ProgramId::kVomirek)));
  CommonBlock& block = common_block();

  console().set_caps_lock(true);
  if (block.screen_foreground() == 0 && block.screen_background() == 0) {
    block.set_number(slot::kScreenForeground, 7);
  }
  console().screen().set_colors(static_cast<int>(block.screen_foreground()),
                                static_cast<int>(block.screen_background()));
  if (block.data_path().empty()) block.set_text(slot::kDataPath, block.table_path());
  sort_access_check();
}

void sort_access_check() {
  if (common_block().access_value() != 0) return;
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(13, 20, "PROGRAM ACCESS DENIED -- NO AUTHORIZATION");
  pause_minutes(0.1);
  end_program(1);
}

void sort_error_trap(const ShopError& error) {
  try {
    Screen& screen = console().screen();
    screen.clear();
    screen.print_at(13, 10, " ERROR " + free_format(error.number()) + " IN LINE " +
                                free_format(error.step()) + " OF VOMIREK");
    pause_minutes(0.2);
  } catch (const ShopError& inner) {
    std::fprintf(stderr, "error inside the error trap of VOMIREK: %s\n", inner.what());
  }
  end_program(1);
}

void chain_back(bool with_program_disk_prompt) {
  set_step(step::kChainBack);
  close_all_files();
  const CommonBlock& block = common_block();
  if (with_program_disk_prompt && block.no_swap_flag() != "Y") prompt_program_disk();
  hand_over(block.return_program().empty() ? block.next_program() : block.return_program());
}

void run_vomirek() {
  load_block_at_start();
  try {
    sorter_start();
  } catch (const ShopError& error) {
    fail_before_trap(error);
  }
  try {
    switch (sort_selection(common_block().sort_selector())) {
      case SortSelection::kCustomers:
        build_customer_keys();
        chain_back(true);
      case SortSelection::kJobs:
        build_job_keys();
        chain_back(false);
      case SortSelection::kNothing:
        chain_back(true);
    }
  } catch (const ShopError& error) {
    sort_error_trap(error);
  }
  end_program(0);
}

}  // namespace shop::sorting
