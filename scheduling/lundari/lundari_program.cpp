/*
 * Ties the screens to their step numbers and functions; the Place a function returns names the
 * screen to show next. Moving between repairs goes through save_maintenance_record.
 */
#include "scheduling/lundari/lundari_program.h"

#include "scheduling/lundari/lundari_steps.h"

namespace shop::lundari {

namespace {

constexpr ScreenRow<Session, Place> kScreens[] = {
    {Place::kMenu, step::kMenu, maintenance_menu},
    {Place::kPageOne, step::kPageOne, maintenance_page_one},
    {Place::kPageTwo, step::kPageTwo, maintenance_page_two},
};

}  // namespace

const ProgramScreens<Session, Place> kProgram{ProgramId::kLundari, step::kStart, start, kScreens};

Place start(Session& session) {
  start_lundari(session);
  return Place::kMenu;
}

Place save_maintenance_record(Session& session, Leaving leaving) {
  set_step(step::kSave);
  // The write comes before the repair number changes; otherwise the edited values would land in
  // the neighbouring repair's record.
  write_repair(*session.file, session.cost_center, session.repair, session.values);
  switch (leaving) {
    case Leaving::kToMenu:
      return Place::kMenu;
    case Leaving::kPrevious:
      if (session.repair == 1) return Place::kMenu;
      --session.repair;
      break;
    case Leaving::kNext:
      if (session.repair == maintenance_record::kRepairsPerCostCenter) return Place::kMenu;
      ++session.repair;
      break;
  }
  // Reached only when another repair follows, whose values replace those just saved.
  session.read_repair();
  return Place::kPageOne;
}

}  // namespace shop::lundari
