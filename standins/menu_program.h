#pragma once
// The suite's menu programs ("COST", "SCHEDULE", KALUMER) lie outside the thirteen; these
// stand-ins fill the shared block from the shop's settings when started from the shell,
// receive the hand-overs back, and start the programs of their menu.
#include <string>
#include <vector>

namespace shop::standins {

struct MenuEntry {
  std::string label;       // what the shop calls it ("ACTUAL HOURS ENTRY")
  std::string program;     // the program handed over to
  float sort_selector = 0; // for the key sorter: 1 customers, 2 jobs
  // Fills what the program needs in the block before the hand-over; returns the message to
  // show instead of starting it when it cannot, "" to start it.
  std::string (*prepare)() = nullptr;
};

struct Menu {
  std::string name;        // the menu program's own name ("COST")
  std::string title;       // shown under the heading ("JOB COSTING MENU")
  std::vector<MenuEntry> entries;
};

// Runs the menu until ESC (the chain ends, status 0) or a choice hands over.
[[noreturn]] void run_menu(const Menu& menu);

}  // namespace shop::standins
