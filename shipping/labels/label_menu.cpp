// The label menu: the three kinds of "from" block, a new customer, or ESC to "COST".
#include "common/console/console.h"
#include "shipping/labels/label_run.h"
#include "shipping/labels/quentaro_program.h"
#include "shipping/shipment/shipping_entry.h"

namespace shop::quentaro {

namespace {

void draw_label_menu(const Session& session) {
  shipping::show_menu_head("PRINT BOX LABELS", session.shipment.customer);
  Screen& screen = console().screen();
  screen.print_at(10, 1, "1. LABELS WITH <FROM:" + session.shipment.firm_lines[0] +
                             " AND TO: Ship-To Name & Address");
  screen.print_at(11, 1, "2. LABELS WITH IMPRINTED FROM and TO: Ship-To Name & Address");
  screen.print_at(12, 1, "3. LABELS WITH <FROM:" + session.shipment.customer.customer_name +
                             " AND TO: Ship-To Name & Address");
  screen.print_at(13, 1, "4. CHOOSE NEW CUSTOMER FOR LABELS");
}

}  // namespace

Place label_menu(Session& session) {
  draw_label_menu(session);
  for (;;) {
    const std::string typed = shipping::menu_option();
    if (typed == "4") return Place::kCustomer;
    // The text "4" is compared before any conversion, so only exactly that text leaves for the
    // customer prompt.
    const double option = shipping::shipping_number(typed);
    // The test runs on the unrounded number and the cast then drops the fraction: 2.7 selects
    // option 2, while 3.2 is refused and the loop asks again. The bounds match the LabelOption
    // values.
    if (option >= 1 && option <= 3) {
      print_labels(session, static_cast<LabelOption>(static_cast<int>(option)));
      // Leaving the function instead of looping has the menu drawn anew, since the output dialog
      // clears the screen.
      return Place::kLabelMenu;
    }
  }
}

}  // namespace shop::quentaro
