/*
 * Defines the two look-up programs, which share one start function, one screen table and one
 * resume table and differ only in their ProgramId. The start function turns the running program's
 * id into the variant kept in the session, and the searches take their group size, empty tests and
 * prompts from it.
 */
#include "quotes/lookup_program.h"

#include "common/frame/current_program.h"
#include "common/records/record_file.h"
#include "quotes/lookup_steps.h"

namespace shop::quotes {

namespace {

constexpr ScreenRow<Session, Place> kScreens[] = {
    {Place::kMainMenu, step::kMainMenu, main_menu},
    {Place::kNumberSearch, step::kNumberSearch, number_search},
    {Place::kCustomerSearch, step::kCustomerSearch, customer_search},
    {Place::kDescriptionSearch, step::kDescriptionSearch, description_search},
    {Place::kRetrieved, step::kCopy, retrieved_menu},
};

// After the message box of a disk that is not ready: the main menu.
constexpr ResumeRow<Place> kResume[] = {{Continuation::kMainMenu, Place::kMainMenu}};

}  // namespace

const ProgramScreens<Session, Place> kQuoteLookupProgram{ProgramId::kFendrima, step::kStart, start,
                                                         kScreens, kResume};
const ProgramScreens<Session, Place> kHistoryLookupProgram{ProgramId::kTalvero, step::kStart,
                                                           start, kScreens, kResume};

Place start(Session& session) {
  // The searches dereference this pointer, so it must be set before the first of them runs.
  session.variant = &lookup_variant(current_program());
  close_all_files();
  return Place::kMainMenu;
}

}  // namespace shop::quotes
