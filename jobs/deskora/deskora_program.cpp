/*
 * Links the report's screens through kScreens: each function works on the shared Session and
 * returns the Place to go to next. The menu sorts the table and stores the choice, the selection
 * prompts complete the selection, and the print run or customer screen uses both before returning
 * to the menu. start has to come first, because the later screens dereference session.job_file.
 */
#include "jobs/deskora/deskora_program.h"

#include "common/console/console.h"
#include "common/frame/error_trap.h"
#include "jobs/deskora/customer_screen.h"
#include "jobs/deskora/deskora_steps.h"
#include "jobs/deskora/report_menu.h"

namespace shop::deskora {

namespace {

constexpr ScreenRow<Session, Place> kScreens[] = {
    {Place::kMenu, step::kMenu, report_menu},
    {Place::kSelection, step::kSelection, selection_prompts},
    {Place::kPrintRun, step::kPrintRun, print_run},
    {Place::kCustomerScreen, step::kCustomerScreen, customer_status_screen},
};

// A printout abandoned at the printer prompt goes on at the menu.
constexpr ResumeRow<Place> kResume[] = {{Continuation::kJobStatusMenu, Place::kMenu}};

}  // namespace

const ProgramScreens<Session, Place> kProgram{ProgramId::kDeskora, step::kStart, start, kScreens, kResume};

Place start(Session& session) {
  start_deskora(session);
  return Place::kMenu;
}

Place report_menu(Session& session) {
  const std::optional<int> choice = ask_menu_choice();
  // The lines below dereference choice, so they rely on this call not returning.
  if (!choice) hand_over_to_menu();
  // Set before the sort, so that an error there shows step 600 and not the menu's 500.
  set_step(step::kSort);
  session.table.sort_for(sort_kind_of_choice(*choice));
  // Starts from a new selection, so no customer code or other answer from the previous report
  // carries over.
  session.selection = ReportSelection{.choice = *choice};
  return *choice < choice::kCustomer ? Place::kPrintRun : Place::kSelection;
}

Place selection_prompts(Session& session) {
  switch (ask_selection(session.selection)) {
    case SelectionAnswer::kEscaped: return Place::kMenu;
    case SelectionAnswer::kView: return Place::kCustomerScreen;
    case SelectionAnswer::kPrint: break;
  }
  return Place::kPrintRun;
}

Place print_run(Session& session) {
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(10, 10, "NOW PRINTING REPORT");
  print_status_report(*session.job_file, session.table, session.selection, session.columns());
  return Place::kMenu;
}

Place customer_status_screen(Session& session) {
  show_customer_status(*session.job_file, session.table, session.selection.customer_code, session.columns());
  return Place::kMenu;
}

}  // namespace shop::deskora
