#pragma once
// The box-label program QUENTARO: the customer prompt, the customer's jobs with the quantities
// shipped and counts per carton, then the label menu, from which labels are printed per carton
// to the printer, the screen or a file, until ESC hands over to "COST".
#include <vector>

#include "common/runner/screen_runner.h"
#include "shipping/print_control/output_channel.h"
#include "shipping/shipment/shipment.h"

namespace shop::quentaro {

// The box labels' own steps, after the shared ones (shipment.h).
namespace step {
constexpr int kOutputDialog = 600;
constexpr int kPrintLabels = 700;
}  // namespace step

struct Session {
  shipping::Shipment shipment;  // 5 firm lines; the labels print lines 1 to 3
  // The count per carton last typed at each place of the list, shown first for the next
  // customer's job at that place.
  std::vector<double> counts_by_position;
  pcf::OutputChannel channel;  // output channel 10
};

enum class Place { kCustomer, kLabelMenu };

Place start(Session& session);
// The customer prompt, the reading of the customer's jobs and the list.
Place customer_screen(Session& session);
Place label_menu(Session& session);

extern const ProgramScreens<Session, Place> kProgram;

}  // namespace shop::quentaro
