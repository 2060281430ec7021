#pragma once
// The packing slips of a shipment, printed on "LPT1:": one slip per ship-to address, a new slip
// whenever the next job goes to other addresses or the slip is full (17 jobs), each with its
// number from the counter, today's date, the "for" (or "from") block and the ship-to address,
// a line per job with the quantities ordered and shipped, the purchase order and the
// description, and the receipt footer.
#include <string>
#include <vector>

#include "common/printer/printer.h"
#include "common/records/job_order_records.h"
#include "common/records/record_file.h"
#include "shipping/shipment/shipment_jobs.h"
#include "shipping/slips/slip_counter.h"

namespace shop::brisalon {

enum class SlipOption {
  kFromOurFirm = 1,            // the firm's name, street and city line, "For:" and "Ship To:"
  kFromOrderingCustomer = 2,   // no firm line, "From:" and "To:"
};

// Who a slip is for: the jobs of one slip share all of it.
struct SlipAddresses {
  std::string customer_code;
  AddressBlock ordering_customer;  // record +5
  AddressBlock ship_to;            // record +7

  friend bool operator==(const SlipAddresses&, const SlipAddresses&) = default;
};

struct SlipRun {
  SlipOption option = SlipOption::kFromOurFirm;
  const std::vector<std::string>* firm_lines = nullptr;  // lines 1 to 3 are printed
  RecordFile* job_file = nullptr;
  SlipCounter* counter = nullptr;
  // True once the printer set-up (printer_init, printer_normal_b) went out in this program run.
  bool* printer_set_up = nullptr;
};

// Prints the slips of every job whose quantity shipped is not 0, in table order, reading each
// job's header, +5 and +7 records as it comes. The first slip starts with the first such job;
// a job whose customer code, ordering customer or ship-to address (all four lines) differs
// from the slip's ends the slip, and so does a full one. No job to print: nothing is printed
// and no number taken.
void print_packing_slips(const SlipRun& run, const std::vector<shipping::ShipmentJob>& jobs,
                         Printer& printer);

}  // namespace shop::brisalon
