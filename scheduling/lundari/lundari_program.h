#pragma once
// The maintenance schedule LUNDARI: for each of the 45 cost centres up to ten scheduled repairs
// in "MTNC.EST". Its screens: the cost-centre menu, then page 1 (description, machine, period
// and month) and page 2 (weeks, days and times of day) of each repair from repair 1 on, until
// ESC at the menu hands over to "SCHEDULE".
#include "common/runner/screen_runner.h"
#include "scheduling/lundari/lundari_session.h"

namespace shop::lundari {

enum class Place { kMenu, kPageOne, kPageTwo };

Place start(Session& session);
Place maintenance_menu(Session& session);
Place maintenance_page_one(Session& session);
Place maintenance_page_two(Session& session);

// How a repair's pages were left, and where the save leads.
enum class Leaving {
  kToMenu,       // ESC on either page
  kPrevious,     // F5 on page 1: the repair before, or the menu from repair 1
  kNext,         // ENTER on page 2: the repair after, or the menu from repair 10
};

// save_maintenance_record: writes the repair's values (packed) to its record, then goes on.
Place save_maintenance_record(Session& session, Leaving leaving);

extern const ProgramScreens<Session, Place> kProgram;

}  // namespace shop::lundari
