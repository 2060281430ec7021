// The retrieved menu: the estimate work file rebuilt from the quote or job the search settled
// on, then what the estimate is for. Every choice ends the program with a hand-over; the
// estimate travels in the work file.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/error/shop_error.h"
#include "common/forms/colours.h"
#include "common/frame/field_editor.h"
#include "common/frame/hand_over.h"
#include "common/frame/screen_title.h"
#include "common/records/file_names.h"
#include "quotes/lookup_delete.h"
#include "quotes/lookup_program.h"
#include "quotes/path_prompt.h"
#include "quotes/lookup_steps.h"
#include "quotes/work_file_rebuild.h"

namespace shop::quotes {

namespace {

// Where choices 1 to 4 hand the estimate on: the quote printing, the estimate start, the job
// ticket and the calculation.
constexpr std::array<std::string_view, 4> kHandOvers = {"QUOTE", "NUVELTAS", "JOB", "TREMOSA"};
constexpr std::string_view kDeleteChoice = "5";

void copy_to_work_file(Session& session) {
  const LookupVariant& variant = *session.variant;
  RecordFile& source = lookup_file();
  session.parts = find_parts(source, variant, session.count, session.chosen);
  std::vector<RecordBytes> groups;
  for (const std::int64_t first : session.parts) {
    groups.push_back(read_group(source, variant.group_size, first));
  }
  const CommonBlock& block = common_block();
  replace_work_file(join_path(block.table_path(), block.work_file_name()),
                    rebuilt_work_file(variant, groups));
}

void show_retrieved_menu(const Session& session) {
  const LookupVariant& variant = *session.variant;
  Screen& screen = console().screen();
  show_screen_title();
  screen.print_at(10, 10, variant.retrieved_line(session.chosen));
  for (std::size_t i = 0; i < variant.retrieved_choices.size(); ++i) {
    screen.print_at(12 + static_cast<int>(i), 1, variant.retrieved_choices[i]);
  }
  forms::print_reversed_at(variant.customer_code_place.row, variant.customer_code_place.column,
                           " CUSTOMER CODE: " + session.chosen.customer_code + " ");
  if (variant.shows_job_description) {
    forms::print_normal_at(8, 40, "JOB: " + session.chosen.job_description);
  }
}

}  // namespace

Place retrieved_menu(Session& session) {
  const LookupVariant& variant = *session.variant;
  copy_to_work_file(session);
  set_step(step::kRetrievedMenu);
  show_retrieved_menu(session);
  Screen& screen = console().screen();
  for (;;) {
    screen.print_at(23, 9, variant.retrieved_prompt);
    const FieldEntry entry = edit_field(1);
    if (entry.key == keys::kEsc) hand_over("KALUMER");
    for (std::size_t i = 0; i < kHandOvers.size(); ++i) {
      if (entry.text == std::to_string(i + 1)) hand_over(std::string(kHandOvers[i]));
    }
    if (entry.text == kDeleteChoice) {
      set_step(step::kDelete);
      delete_parts(lookup_file(), variant, session.parts, group_key(variant, session.chosen));
      hand_over("KALUMER");
    }
  }
}

}  // namespace shop::quotes
