#include "shipping/slips/brisalon_program.h"

namespace shop::brisalon {

namespace {

constexpr int kFirmLineCount = 4;

constexpr ScreenRow<Session, Place> kScreens[] = {
    {Place::kCustomer, shipping::step::kCustomer, customer_screen},
    {Place::kSlipMenu, shipping::step::kMenu, slip_menu},
};

// A printout abandoned at the printer prompt goes back to the slip menu, the job file and the
// typed quantities as they were.
constexpr ResumeRow<Place> kResume[] = {{Continuation::kOptionMenu, Place::kSlipMenu}};

}  // namespace

const ProgramScreens<Session, Place> kProgram{ProgramId::kBrisalon, shipping::step::kStart, start,
                                              kScreens, kResume};

Place start(Session& session) {
  shipping::open_shipment_files(session.shipment, kFirmLineCount, OpenKind::Update);
  return Place::kCustomer;
}

Place customer_screen(Session& session) {
  const bool listed = shipping::choose_customer_and_list(
      session.shipment, shipping::ListKind::kPackingSlips, nullptr);
  return listed ? Place::kSlipMenu : Place::kCustomer;
}

}  // namespace shop::brisalon
