/*
 * Puts the searches' questions on the screen and turns the typed field into a decision. The two
 * group questions give an Answer through answer_of, while the two not-found prompts close the
 * files and repeat until a key they accept is pressed. No answer is kept here; the calling search
 * acts on it.
 */
#include "quotes/search_answers.h"

#include <string>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/console/screen_scroll.h"
#include "common/format/between_blanks.h"
#include "common/format/free_format.h"
#include "common/forms/colours.h"
#include "common/frame/field_editor.h"
#include "common/frame/screen_title.h"
#include "common/records/record_file.h"

namespace shop::quotes {

namespace {

// The questions run down to row 24, where the screen moves up a line; row 25 stays out of it.
constexpr int kLastTextRow = 24;

void end_line_scrolling(Screen& screen) { new_line_scrolling(screen, 1, kLastTextRow); }

Answer answer_of(const FieldEntry& entry) {
  // ESC is tested before the text, so a "Y" typed before ESC still stops the search.
  if (entry.key == keys::kEsc) return Answer::kStop;
  return entry.text == "Y" ? Answer::kRetrieve : Answer::kGoOn;
}

// The not-found line on a cleared screen, a one-character field on the line below.
FieldEntry ask_not_found(const PlacedText& line) {
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(line.place.row, line.place.column, line.text);
  screen.new_line();
  return edit_field(1);
}

}  // namespace

Answer ask_about_customer_group(const LookupVariant& variant, const GroupHeader& group) {
  Screen& screen = console().screen();
  if (variant.customer_confirmation == CustomerConfirmation::kBelowPathPrompt) {
    // Leaves the line that holds the path or the previous answer before the question is written.
    end_line_scrolling(screen);
    screen.print(variant.customer_question(group));
    end_line_scrolling(screen);
  } else {
    // The blanks clear what a longer question before would leave behind a shorter one.
    screen.print_at(10, 1, std::string(79, ' '));
    screen.print_at(10, 1, variant.customer_question(group));
    screen.new_line();
  }
  screen.print(variant.customer_question_prompt);
  return answer_of(edit_field(1));
}

Answer ask_about_described_group(const LookupVariant& variant, const SearchedGroup& group) {
  const GroupHeader& header = group.header;
  Screen& screen = console().screen();
  show_screen_title();
  screen.print_at(8, 1, variant.description_number_label);
  forms::print_reversed(free_format(group_key(variant, header)));
  screen.print("  ENTERED ON ");
  forms::print_reversed(between_blanks(header.date));
  screen.print("  FOR: ");
  forms::print_reversed(between_blanks(header.customer_name));
  forms::print_reversed_at(10, 10, std::string(" ").append(group.description, 0, 45));
  // The text is split at 45 characters: offsets 0 to 44 on row 10, 45 to 94 on row 11. The
  // description must hold at least 45 characters, as append throws std::out_of_range when the
  // start lies past the end.
  forms::print_reversed_at(11, 10, std::string(" ").append(group.description, 45, 50));
  screen.new_line();
  screen.print_at(13, 1, "    THE ONE YOU WISH TO RETRIEVE? (Y/N)-->");
  return answer_of(edit_field(1));
}

bool try_another_disk(const LookupVariant& variant, const PlacedText& not_found) {
  // The caller opens the file anew after true, so no handle has to outlive the change of disk.
  close_all_files();
  for (;;) {
    const FieldEntry entry = ask_not_found(not_found);
    if (entry.key == keys::kEsc) return false;
    switch (variant.another_disk_key) {
      case AnotherDiskKey::kEnterOnEmptyField:
        if (entry.text.empty()) return true;
        break;
      case AnotherDiskKey::kF5:
        if (entry.f5) return true;
        break;
    }
  }
}

void words_not_found(const LookupVariant& variant) {
  close_all_files();
  while (ask_not_found({variant.description_not_found, {10, 10}}).key != keys::kEsc) {
  }
}

}  // namespace shop::quotes
