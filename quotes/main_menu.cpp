// The main menu of both look-ups: the three searches, ESC back to the estimating menu.
#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/frame/field_editor.h"
#include "common/frame/hand_over.h"
#include "common/frame/screen_title.h"
#include "common/records/record_file.h"
#include "quotes/lookup_program.h"

namespace shop::quotes {

Place main_menu(Session& session) {
  const LookupVariant& variant = *session.variant;
  // No file stays open while the menu waits, also when a search was left by ESC or by a disk
  // that was not ready.
  close_all_files();
  Screen& screen = console().screen();
  show_screen_title();
  for (int i = 0; i < 3; ++i) screen.print_at(10 + i, 1, variant.menu_choices[static_cast<std::size_t>(i)]);
  for (;;) {
    screen.print_at(23, 20, variant.menu_prompt);
    const FieldEntry entry = edit_field(1);
    if (entry.key == keys::kEsc) hand_over("KALUMER");
    if (entry.text == "1") return Place::kNumberSearch;
    if (entry.text == "2") return Place::kCustomerSearch;
    if (entry.text == "3") return Place::kDescriptionSearch;
  }
}

}  // namespace shop::quotes
