// The search by the quote number (the job number in the history look-up): the first group of
// the file with the number is retrieved at once.
#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/forms/typed_number.h"
#include "common/frame/field_editor.h"
#include "common/frame/screen_title.h"
#include "quotes/group_search.h"
#include "quotes/lookup_program.h"
#include "quotes/path_prompt.h"
#include "quotes/progress_line.h"
#include "quotes/search_answers.h"

namespace shop::quotes {

namespace {

constexpr int kNumberWidth = 6;
// The number is read as the look-ups always read a typed number: blanks anywhere passed over,
// a comma or a letter ends it ("1,179" is 1), an exponent taken.
constexpr forms::NumberReading kNumberEntry = forms::kRecordText;

// The number typed, or nothing after ESC; asks again until it is above 0 (letters are 0).
std::optional<float> ask_number(const LookupVariant& variant) {
  Screen& screen = console().screen();
  for (;;) {
    show_screen_title();
    screen.print_at(10, 1, variant.number_prompt);
    const FieldEntry entry = edit_field(kNumberWidth);
    if (entry.key == keys::kEsc) return std::nullopt;
    const auto number = static_cast<float>(forms::typed_number(entry.text, kNumberEntry));
    if (number > 0) return number;
  }
}

}  // namespace

Place number_search(Session& session) {
  const LookupVariant& variant = *session.variant;
  const std::optional<float> number = ask_number(variant);
  if (!number) return Place::kMainMenu;
  do {
    if (!ask_search_path(session) || !open_lookup_file(session)) return Place::kMainMenu;
    after_file_opened(session);
    GroupSearch search(lookup_file(), variant, session.count, SearchKey::by_number(*number));
    while (const std::optional<SearchedGroup> group = search.next()) {
      if (group->wanted) {
        session.chosen = group->header;
        return Place::kRetrieved;
      }
      show_number_progress(console().screen(), variant, group->header);
    }
  } while (try_another_disk(variant, variant.number_not_found));
  return Place::kMainMenu;
}

}  // namespace shop::quotes
