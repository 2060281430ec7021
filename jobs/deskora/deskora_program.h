#pragma once
// The job status report DESKORA: the status of every open job part, printed for all jobs in
// one of five orders or for a customer, a salesman, a range of job numbers, a range of due dates
// or a job class; one customer's parts can also be viewed on the screen. Its screens: the report
// menu, the selection prompts of the chosen report, then the print run or the customer screen,
// and the menu again, until ESC at the menu hands over to "SCHEDULE".
#include "common/runner/screen_runner.h"
#include "jobs/deskora/deskora_session.h"

namespace shop::deskora {

enum class Place { kMenu, kSelection, kPrintRun, kCustomerScreen };

Place start(Session& session);
// The menu: a choice sorts the table when it needs another order, then goes on to its prompts
// (choices 6-10) or straight to the print run (1-5). ESC hands over to "SCHEDULE".
Place report_menu(Session& session);
// The selection prompts of choices 6-10; ESC at any of them returns to the menu.
Place selection_prompts(Session& session);
Place print_run(Session& session);
Place customer_status_screen(Session& session);

extern const ProgramScreens<Session, Place> kProgram;

}  // namespace shop::deskora
