/*
 * Turns sort_selector into a choice of key passes, runs them and hands control to the next
 * program. The program has a single screen, whose handler does all the work and leaves through
 * chain_back, so it never returns a next place.
 */
#include "sorting/sorter_frame.h"

#include <string>

#include "common/block/common_block.h"
#include "common/frame/hand_over.h"
#include "common/records/encoding.h"
#include "common/records/record_file.h"
#include "sorting/key_passes.h"
#include "sorting/sort_steps.h"
#include "sorting/sorter_screens.h"

namespace shop::sorting {

// Halves go to the even neighbour: 1.5 and 2.5 both select jobs, while 0.5 becomes 0 and selects
// nothing.
SortSelection sort_selection(float sort_selector) {
  const double rounded = round_half_even(sort_selector);
  if (rounded == 1) return SortSelection::kCustomers;
  if (rounded == 2) return SortSelection::kJobs;
  return SortSelection::kNothing;
}

void chain_back(bool with_program_disk_prompt) {
  set_step(step::kChainBack);
  // Files are closed before the prompt, so none is open while the user changes disks.
  close_all_files();
  const CommonBlock& block = common_block();
  if (with_program_disk_prompt && block.no_swap_flag() != "Y") prompt_program_disk();
  hand_over(block.return_program().empty() ? block.next_program() : block.return_program());
}

}  // namespace shop::sorting

namespace shop::vomirek {

namespace {

Place start(Session&) { return Place::kSort; }

Place sort(Session&) {
  using namespace sorting;
  // No case needs a break after chain_back: it does not return, so customers never run on into
  // jobs.
  switch (sort_selection(common_block().sort_selector())) {
    case SortSelection::kCustomers:
      build_customer_keys();
      chain_back(true);
    case SortSelection::kJobs:
      build_job_keys();
      chain_back(false);
    case SortSelection::kNothing:
      break;
  }
  chain_back(true);
}

constexpr ScreenRow<Session, Place> kScreens[] = {{Place::kSort, 0, sort}};

}  // namespace

const ProgramScreens<Session, Place> kProgram{ProgramId::kVomirek, sorting::step::kStart, start,
                                              kScreens};

}  // namespace shop::vomirek
