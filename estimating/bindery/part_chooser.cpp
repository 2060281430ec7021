// "CHOOSE PART FOR ENTERING": the part chooser of both sections, and the load of a part.
#include <cmath>

#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/format/between_blanks.h"
#include "common/format/free_format.h"
#include "common/forms/colours.h"
#include "common/forms/prompt_line.h"
#include "common/frame/screen_title.h"
#include "estimating/bindery/entry_value.h"
#include "estimating/bindery/haskiro_session.h"
#include "estimating/bindery/screen_pieces.h"

namespace shop::haskiro {

// Replaces header_ and values_ with what the work file holds for the part. Changes not yet saved
// are lost, so a section has to save before it comes back to the chooser.
void HaskiroSession::make_current(int part) {
  current_ = part;
  header_ = load_part_header(work_file_, part);
  load_estimate_records(work_file_, part, values_);
}

// Looks at values_, so it answers for the part last given to make_current.
bool HaskiroSession::has_bindery_entries() const {
  for (const BinderySlot& slot : values_.slots) {
    if (slot.operation > 0) return true;
  }
  return false;
}

bool HaskiroSession::has_misc_entries() const {
  // A cleared line ("N") counts; a line never entered (zero bytes) does not.
  for (const MiscCostLine& line : values_.lines) {
    // Without the cast, a class byte above 127 could be negative and count as not entered. A blank
    // does not count either.
    if (static_cast<unsigned char>(line.line_class) > ' ') return true;
  }
  return false;
}

// Returns kPart only after make_current has loaded the chosen part. On the other answers the
// current part is whichever the marking loop loaded last, not one the user chose.
HaskiroSession::Chooser HaskiroSession::choose_part_screen(int section) {
  set_step(step::kPartChooser);
  if (parts_ == 1) {
    make_current(1);
    return Chooser::kPart;
  }
  std::array<bool, 3> marked{};
  // Marking loads each part in turn through the shared members, so values_ ends up holding the
  // last part. The three slots are enough because start() holds parts_ to 0 to 3.
  for (int p = 1; p <= parts_; ++p) {
    make_current(p);
    marked[static_cast<std::size_t>(p - 1)] =
        section == 1 ? has_bindery_entries() : has_misc_entries();
  }
  const std::string name = section == 1 ? "BINDERY OPERATIONS" : "MISCELLANEOUS COSTS & OVERTIME";
  forms::use_normal_colours();
  show_screen_title();
  const std::string lead = "CHOOSE PART FOR ENTERING ";
  forms::print_normal_at(7, 1, lead);
  forms::print_reversed_at(7, 1 + static_cast<int>(lead.size()), between_blanks(name));
  forms::print_normal_at(8, 30, std::string(27, '_'));
  for (int p = 1; p <= parts_; ++p) {
    const int row = 9 + p;
    const std::string number = std::to_string(p) + ". STOCK # " + free_format(p);
    const std::string description = between_blanks(part_descriptions_[static_cast<std::size_t>(p - 1)]);
    forms::print_normal_at(row, 20, number);
    forms::print_reversed_at(row, 20 + static_cast<int>(number.size()), description);
    if (marked[static_cast<std::size_t>(p - 1)]) {
      forms::print_normal_at(row, 20 + static_cast<int>(number.size() + description.size()), "**");
    }
  }
  for (;;) {
    const FieldEntry entry =
        forms::ask({"PART TO EDIT, <ENTER>=NEXT, <F5>=PREVIOUS, <ESC>=SELECTION MENU-->"}, 1);
    switch (prompt_end(entry)) {
      case PromptEnd::kEsc:
        return Chooser::kEsc;
      case PromptEnd::kPrevious:
        return Chooser::kPrevious;
      case PromptEnd::kText:
        break;
    }
    if (entry.text.empty()) return Chooser::kEnter;
    const double value = entry_number(entry.text);
    // Only a whole number from 1 to parts_ is taken. With two parts, "3", "0" or a letter, which
    // reads as 0, brings the prompt again; with no parts no number passes, and the user can leave
    // only by ENTER, F5 or ESC.
    if (value >= 1 && value <= parts_ && value == std::floor(value)) {
      make_current(static_cast<int>(value));
      return Chooser::kPart;
    }
  }
}

}  // namespace shop::haskiro
