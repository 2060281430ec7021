// The slip menu: slips from our firm or from the ordering customer, a new customer, a new
// beginning number, or ESC to "COST".
#include <cmath>

#include "common/console/console.h"
#include "common/format/free_format.h"
#include "common/forms/prompt_line.h"
#include "common/printer/printer.h"
#include "shipping/shipment/shipping_entry.h"
#include "shipping/slips/brisalon_program.h"
#include "shipping/slips/packing_slip.h"

namespace shop::brisalon {

namespace {

constexpr int kPromptRow = 23;
constexpr int kNewNumberWidth = 7;

void draw_slip_menu(const Session& session) {
  shipping::show_menu_head("PRINT PACKING SLIP", session.shipment.customer);
  Screen& screen = console().screen();
  screen.print_at(10, 20, "1. PRINT PACKING SLIP - Next Number=" +
                              free_format(session.counter.next_number()));
  screen.print_at(11, 20, "2. PRINT PACKING SLIP, USE ORDERING CUSTOMER AS 'FROM' ");
  screen.print_at(12, 20, "3. CHOOSE NEW CUSTOMER FOR PACKING SLIP");
  screen.print_at(13, 20, "4. RESET Next Number");
}

// "4": the number the next slip gets. Nothing typed, or ESC, leaves it as it is.
void reset_next_number(Session& session) {
  set_step(step::kResetNumber);
  forms::clear_prompt_line(kPromptRow);
  console().screen().print_at(kPromptRow, 20, " Enter New Beginning Number for Packing Slips->");
  const FieldEntry entry = edit_field(kNewNumberWidth);
  if (forms::escaped(entry) || entry.text.empty()) return;
  session.counter.reset(static_cast<std::int32_t>(std::lround(shipping::shipping_number(entry.text))));
}

void print_slips(Session& session, SlipOption option) {
  set_step(step::kPrintSlips);
  const SlipRun run{option, &session.shipment.firm_lines, &session.shipment.job_file, &session.counter,
                    &session.printer_set_up};
  print_packing_slips(run, session.shipment.jobs, printer());
}

}  // namespace

Place slip_menu(Session& session) {
  draw_slip_menu(session);
  for (;;) {
    const std::string option = shipping::menu_option();
    if (option == "1") {
      print_slips(session, SlipOption::kFromOurFirm);
    } else if (option == "2") {
      print_slips(session, SlipOption::kFromOrderingCustomer);
    } else if (option == "3") {
      return Place::kCustomer;
    } else if (option == "4") {
      reset_next_number(session);
    } else {
      continue;  // the prompt again, the menu as it stands
    }
    return Place::kSlipMenu;
  }
}

}  // namespace shop::brisalon
