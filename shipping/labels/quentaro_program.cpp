#include "shipping/labels/quentaro_program.h"

namespace shop::quentaro {

namespace {

constexpr int kFirmLineCount = 5;

constexpr ScreenRow<Session, Place> kScreens[] = {
    {Place::kCustomer, shipping::step::kCustomer, customer_screen},
    {Place::kLabelMenu, shipping::step::kMenu, label_menu},
};

// A printout abandoned at the printer prompt goes back to the label menu, the job file and the
// typed quantities as they were.
constexpr ResumeRow<Place> kResume[] = {{Continuation::kOptionMenu, Place::kLabelMenu}};

}  // namespace

const ProgramScreens<Session, Place> kProgram{ProgramId::kQuentaro, shipping::step::kStart, start,
                                              kScreens, kResume};

Place start(Session& session) {
  shipping::open_shipment_files(session.shipment, kFirmLineCount, OpenKind::SharedRead);
  return Place::kCustomer;
}

Place customer_screen(Session& session) {
  const bool listed = shipping::choose_customer_and_list(
      session.shipment, shipping::ListKind::kBoxLabels, &session.counts_by_position);
  return listed ? Place::kLabelMenu : Place::kCustomer;
}

}  // namespace shop::quentaro
