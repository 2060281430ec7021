/*
 * Runs a menu as a loop: draw the screen, read a key, then end the chain on ESC or hand over to
 * the chosen program. A choice that cannot be started leaves a message for the next draw. The
 * shared block is filled just before the hand-over, so a refused choice does not reach those
 * steps.
 */
#include "standins/menu_program.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/frame/hand_over.h"
#include "common/frame/program_end.h"
#include "common/settings/settings.h"
#include "standins/standin_frame.h"
#include "standins/standin_screen.h"

namespace shop::standins {

namespace {

void draw(const Menu& menu, const std::string& message) {
  Screen& screen = console().screen();
  show_standin_heading();
  print_centred(4, menu.title);
  int row = 6;
  for (std::size_t i = 0; i < menu.entries.size(); ++i) {
    const MenuEntry& e = menu.entries[i];
    std::string line = std::to_string(i + 1) + ". " + e.label + " ";
    // Pads with dots or cuts to 44 characters, so that the program names line up in column 60.
    line.resize(44, '.');
    screen.print_at(row++, 15, line + " " + e.program);
  }
  if (!message.empty()) print_centred(21, message);
  screen.print_at(23, 15, "ENTER CHOICE, <ESC>=Exit-->");
}

[[noreturn]] void run_menu_screen(const Menu& menu) {
  CommonBlock& block = common_block();
  std::string message;
  for (;;) {
    draw(menu, message);
    // Cleared once drawn, so a message stays only until the next key.
    message.clear();
    int key = console().read_key();
    if (key == 27) {
      console().screen().clear();
      end_program(0);
    }
    // '3' gives 3 and picks entries[2]; '0' or a key past the last entry just redraws the menu.
    int choice = key - '0';
    if (choice < 1 || choice > static_cast<int>(menu.entries.size())) continue;
    const MenuEntry& entry = menu.entries[choice - 1];
    if (!program_exists(entry.program)) {
      message = entry.program + " IS NOT BUILT YET";
      continue;
    }
    if (entry.prepare) {
      message = entry.prepare();
      if (!message.empty()) continue;
    }
    // The started program may test this value: HASKIRO denies access when it is wrong.
    block.set_number(slot::kAccessValue, suite_access_value());
    // With a selector of 0 the sort, return and next-program slots keep what they held.
    if (entry.sort_selector != 0) {
      block.set_number(slot::kSortSelector, entry.sort_selector);
      block.set_text(slot::kReturnProgram, menu.name);
      block.set_text(slot::kNextProgram, menu.name);
    }
    hand_over(entry.program);
  }
}

}  // namespace

void run_menu(const Menu& menu) {
  run_standin({menu.name, ""}, [&menu] { run_menu_screen(menu); });
}

}  // namespace shop::standins
