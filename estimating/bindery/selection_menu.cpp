// The estimate's SELECTION MENU in the bindery program: bindery (8) and extra charges (9) are
// run here; every other choice is handed to its program, F1 to the estimate menu program with
// -1 (all sections from the start).
#include "estimating/selection_menu.h"

#include "estimating/bindery/haskiro_session.h"

namespace shop::haskiro {

namespace {

bool is_own_section(int code) {
  return code == selection::kBindery || code == selection::kExtraCharges;
}

constexpr estimating::SelectionRoutes kRoutes{selection::kAllFromStart, is_own_section,
                                              estimating::haskiro_section_owner};

}  // namespace

Place HaskiroSession::selection_menu() {
  code_ = estimating::selection_menu(work_file_, kRoutes);
  return code_ == selection::kBindery ? Place::kBindery : Place::kMisc;
}

}  // namespace shop::haskiro
