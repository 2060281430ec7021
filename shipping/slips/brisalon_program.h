#pragma once
// The packing-slip program BRISALON: the customer prompt, the customer's jobs with the
// quantities shipped, then the slip menu, from which numbered packing slips are printed per
// ship-to address, the next number reset or a new customer chosen, until ESC hands over to
// "COST".
#include "common/runner/screen_runner.h"
#include "shipping/shipment/shipment.h"
#include "shipping/slips/slip_counter.h"

namespace shop::brisalon {

// The packing slips' own steps, after the shared ones (shipment.h).
namespace step {
constexpr int kResetNumber = 600;
constexpr int kPrintSlips = 700;
}  // namespace step

struct Session {
  shipping::Shipment shipment;  // 4 firm lines; the slips print lines 1 to 3
  SlipCounter counter;
  bool printer_set_up = false;  // printer_init and printer_normal_b went out
};

enum class Place { kCustomer, kSlipMenu };

Place start(Session& session);
// The customer prompt, the reading of the customer's jobs and the list.
Place customer_screen(Session& session);
Place slip_menu(Session& session);

extern const ProgramScreens<Session, Place> kProgram;

}  // namespace shop::brisalon
