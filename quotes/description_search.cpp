// The search by words in the invoice description, in the directory of the last path prompt
// (this directory before the first): every group whose description holds the words is offered.
#include <optional>
#include <string>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/frame/field_editor.h"
#include "common/frame/screen_title.h"
#include "quotes/group_search.h"
#include "quotes/lookup_program.h"
#include "quotes/path_prompt.h"
#include "quotes/progress_line.h"
#include "quotes/search_answers.h"

namespace shop::quotes {

namespace {

constexpr int kWordsWidth = 50;

// The words typed, or nothing after ESC, or when the file to search holds nothing (the history
// look-up opens it before each prompt).
std::optional<std::string> ask_words(Session& session) {
  const LookupVariant& variant = *session.variant;
  Screen& screen = console().screen();
  for (;;) {
    if (variant.opens_before_description_prompt && !open_lookup_file(session)) return std::nullopt;
    show_screen_title();
    screen.print_at(10, 1, "ENTER PART OF DESCRIPTION FOR SEARCH, <ESC>=Exit ->");
    screen.locate(11, 1);
    const FieldEntry entry = edit_field(kWordsWidth);
    if (entry.key == keys::kEsc) return std::nullopt;
    if (!entry.text.empty()) return entry.text;
  }
}

}  // namespace

Place description_search(Session& session) {
  const LookupVariant& variant = *session.variant;
  const std::optional<std::string> words = ask_words(session);
  if (!words) return Place::kMainMenu;
  if (!variant.opens_before_description_prompt && !open_lookup_file(session)) {
    return Place::kMainMenu;
  }
  GroupSearch search(lookup_file(), variant, session.count, SearchKey::by_words(*words));
  while (const std::optional<SearchedGroup> group = search.next()) {
    if (!group->wanted) {
      show_description_progress(console().screen(), variant, group->header);
      continue;
    }
    const Answer answer = ask_about_described_group(variant, *group);
    if (answer == Answer::kRetrieve) {
      session.chosen = group->header;
      return Place::kRetrieved;
    }
    if (answer == Answer::kStop) break;
  }
  words_not_found(variant);
  return Place::kMainMenu;
}

}  // namespace shop::quotes
