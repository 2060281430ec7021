#pragma once
// FENDRIMA (the quote look-up) and TALVERO (the history look-up): one program on the screen
// runner, run over the quote file or the history file by the row of its variant. Its screens:
// the main menu of three searches; each search (its prompt, the path prompt, the walk over the
// file with its questions, the not-found prompt); and the retrieved menu, which rebuilds the
// estimate work file from the group the search settled on and hands the estimate on. A disk
// that is not ready, or a drive that is not there, shows its message box and goes back to the
// main menu.
#include <cstdint>
#include <string>
#include <vector>

#include "common/runner/screen_runner.h"
#include "quotes/group_header.h"
#include "quotes/lookup_variant.h"

namespace shop::quotes {

enum class Place { kMainMenu, kNumberSearch, kCustomerSearch, kDescriptionSearch, kRetrieved };

// What the program keeps from screen to screen.
struct Session {
  const LookupVariant* variant = nullptr;
  // The directory of the quote or history file, from the path prompt: empty at start (the
  // prompt then offers data_path), kept for the whole run so that a second search offers the
  // directory of the first.
  std::string search_path;
  std::int64_t count = 0;  // of the file open as channel 1, held to what it holds
  GroupHeader chosen;      // the group the search settled on
  std::vector<std::int64_t> parts;  // the first records of its parts, in slot order
};

Place start(Session& session);
Place main_menu(Session& session);
Place number_search(Session& session);
Place customer_search(Session& session);
Place description_search(Session& session);
Place retrieved_menu(Session& session);

extern const ProgramScreens<Session, Place> kQuoteLookupProgram;    // FENDRIMA
extern const ProgramScreens<Session, Place> kHistoryLookupProgram;  // TALVERO

}  // namespace shop::quotes
