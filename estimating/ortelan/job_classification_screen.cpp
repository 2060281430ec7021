// The JOB CLASSIFICATION screen: a job class, a letter A to K out of the shop's class table, for
// every part of the estimate. The classes are held until the screen is left and then stored
// together.
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "common/console/console.h"
#include "common/format/between_blanks.h"
#include "common/format/free_format.h"
#include "common/forms/colours.h"
#include "common/frame/screen_title.h"
#include "common/records/job_file_record.h"
#include "estimating/estimate_hand_over.h"
#include "estimating/estimate_screen.h"
#include "estimating/ortelan/ortelan_entries.h"
#include "estimating/ortelan/ortelan_session.h"
#include "estimating/selection_code.h"

namespace shop::ortelan {

namespace {

using namespace estimating;

using PartClasses = std::array<int, kWorkFilePartCount>;

void show_class(int part, int job_class) {
  console().screen().print_at(7 + part, 60, std::string(1, job_class_letter(job_class)));
}

// The class letter typed for a part: a letter before "L" whose class has a name.
void enter_job_class(const Session& s, int part, PartClasses& classes) {
  const FieldEntry entry = enter_at(7 + part, 60, 1);
  if (!entry.text.empty()) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(entry.text[0])));
    // Maps the letter to an index, "c" to 2 and "K" to 10. The test against "L" caps the index at
    // 10, and a digit gives a negative index that is dropped. An entry that does not fit is not
    // asked again: the class held so far is shown over it.
    if (letter < 'L') {
      const int index = letter - 'A';
      if (index >= 0 && !is_empty_name(s.class_names[index])) classes[part - 1] = index;
    }
  }
  show_class(part, classes[part - 1]);
}

void store_job_classes(Session& s, const PartClasses& classes) {
  for (int part = 1; part <= s.number_of_parts; ++part) {
    // Each part is loaded again before its class is set, so save_part works on the other fields as
    // the file holds them. Afterwards s.part holds the last part.
    s.load_part(part);
    s.part.job_class = classes[part - 1];
    s.save_part();
  }
}

}  // namespace

Next job_classification_screen(Session& s) {
  show_screen_title();
  Screen& screen = console().screen();
  forms::print_reversed_at(5, 32, "JOB CLASSIFICATION");
  screen.print_at(6, 1, "ENTER JOB TYPE FROM LIST BELOW FOR EACH OF THE FOLLOWING JOBS");

  // Part 1 must be loaded first, because load_part refreshes number_of_parts from that part alone.
  s.load_part(1);
  const int parts = s.number_of_parts;
  PartClasses classes{};
  // Class 0 is both A and the value of a fresh estimate, so a job whose parts are all A is asked
  // again on every visit.
  bool all_class_a = true;
  for (int part = 1; part <= parts; ++part) {
    s.load_part(part);
    classes[part - 1] = s.part.job_class;
    if (s.part.job_class != 0) all_class_a = false;
    screen.print_at(7 + part, 10, free_format(part) + ". ");
    forms::print_reversed(between_blanks(s.part.job_description));
    screen.print("--->");
    show_class(part, s.part.job_class);
  }
  // The list starts two rows below the last part, at row 12 with three parts, and unnamed classes
  // take up no row.
  int row = 7 + parts + 2;
  for (int i = 0; i < kJobClassCount; ++i) {
    if (is_empty_name(s.class_names[i])) continue;
    screen.print_at(row++, 1, std::string(1, job_class_letter(i)) + ". " + s.class_names[i]);
  }

  std::vector<forms::ChangeItem> items;
  for (int part = 1; part <= parts; ++part) {
    items.push_back({part, [&s, part, &classes] { enter_job_class(s, part, classes); }});
  }
  if (all_class_a) {
    forms::show_prompt(forms::kNoChangeHint);
    for (const forms::ChangeItem& item : items) item.change();
  }
  const forms::ChangeMenu menu = change_menu(
      " NUMBER = CHANGE, <ENTER>=NEXT, <F5>=PREVIOUS, <ESC>=SELECTION MENU--->");
  const forms::MenuAnswer answer = forms::run_change_menu(menu, items);

  // Stored before the answer is looked at, so ESC and F5 keep the classes too.
  store_job_classes(s, classes);
  if (answer == forms::MenuAnswer::kExit) return Next::kSelectionMenu;
  // With a current choice set, every answer goes back to the menu; F5 reaches the paper section
  // only without one.
  if (s.current_choice > 0) return Next::kSelectionMenu;
  if (answer == forms::MenuAnswer::kPrevious) return Next::kPaperPartChooser;
  // No return follows, so the screen relies on chain_to_section_owner not coming back.
  chain_to_section_owner(s.work_file, selection_code::kAllSections,
                         ortelan_section_owner(selection_code::kAllSections));
}

}  // namespace shop::ortelan
