// The entry of the paper section: with several parts, "CHOOSE STOCK NUMBER for PAPER ENTRY"; with
// one part straight to its paper group.
#include <string>

#include "common/console/console.h"
#include "common/format/between_blanks.h"
#include "common/format/free_format.h"
#include "common/forms/colours.h"
#include "common/frame/screen_title.h"
#include "common/records/job_file_record.h"
#include "estimating/estimate_screen.h"
#include "estimating/ortelan/ortelan_entries.h"
#include "estimating/ortelan/ortelan_session.h"

namespace shop::ortelan {

// The group screen's F5 leads here. With one part the chooser has nothing to offer and would pass
// straight back to the paper group, so F5 skips it and leaves the paper section.
Next back_from_paper_group(const Session& s) {
  if (s.number_of_parts > 1) return Next::kPaperPartChooser;
  return s.all_sections_run() ? Next::kJobSpecifications : Next::kSelectionMenu;
}

Next after_paper_part(const Session& s) {
  if (s.number_of_parts > 1) return Next::kPaperPartChooser;
  return s.all_sections_run() ? Next::kJobClassification : Next::kSelectionMenu;
}

// The F5 and ENTER branches leave changes in s.part without saving them, so they last only until
// the next load_part.
Next after_paper_menu(Session& s, forms::MenuAnswer answer, Next previous, Next next) {
  switch (answer) {
    case forms::MenuAnswer::kExit:
      s.save_part();
      return Next::kSelectionMenu;
    case forms::MenuAnswer::kPrevious:
      return previous;
    default:
      return next;
  }
}

Next paper_part_chooser(Session& s) {
  using namespace estimating;
  // This load comes before the test of number_of_parts because part 1 brings the count. With one
  // part it is also the part the group screen works on. Any unsaved values in s.part are replaced
  // here.
  s.load_part(1);
  if (s.number_of_parts == 1) return Next::kPaperGroup;

  const int parts = s.number_of_parts;
  std::string descriptions[kWorkFilePartCount];
  for (int part = 1; part <= parts; ++part) {
    // These reads move the work file to other part records but leave s.part alone, which is why
    // the chosen part is loaded again below.
    s.work_file.read(work_file_part_record(part));
    descriptions[part - 1] = s.work_file.get_text(job_header::kStockDescription);
  }
  show_screen_title();
  Screen& screen = console().screen();
  screen.print_at(7, 25, "CHOOSE STOCK NUMBER for ");
  forms::print_reversed(" PAPER ");
  screen.print(" ENTRY");
  screen.print_at(8, 32, std::string(15, '_'));
  for (int part = 1; part <= parts; ++part) {
    screen.print_at(9 + part, 20, free_format(part) + ". STOCK # " + free_format(part));
    if (!is_blank_text(descriptions[part - 1])) {
      forms::print_reversed(between_blanks(descriptions[part - 1]));
      screen.print("**");
    }
  }
  for (;;) {
    forms::show_prompt({" STOCK NUMBER TO EDIT, <ENTER>=NEXT, <F5>=PREVIOUS, <ESC>=Exit-->"});
    const FieldEntry entry = edit_field(1);
    if (forms::escaped(entry)) return Next::kSelectionMenu;
    if (entry.f5) return s.all_sections_run() ? Next::kJobSpecifications : Next::kSelectionMenu;
    // ENTER alone ends the paper section: the all-sections run goes on to job classification, a
    // single section returns to the menu.
    if (entry.text.empty()) {
      return s.all_sections_run() ? Next::kJobClassification : Next::kSelectionMenu;
    }
    const double choice = choice_value(entry);
    const int part = static_cast<int>(choice);
    // The cast drops any fraction, so comparing it with the typed value refuses entries that are
    // not whole: 2.5 becomes 2, differs, and the prompt returns.
    if (part == choice && part >= 1 && part <= parts) {
      s.load_part(part);
      return Next::kPaperGroup;
    }
  }
}

}  // namespace shop::ortelan
