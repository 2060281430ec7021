/*
 * Turns the job table into printed slips. print_packing_slips walks the jobs, closes the open slip
 * when the addresses change or it is full, and starts the next one through the report's header,
 * which calls print_heading. The addresses in Slip must therefore be set before the header is
 * printed. The line count kept by the report decides how far a slip is filled and when it is full.
 */
#include "shipping/slips/packing_slip.h"

#include "common/block/common_block.h"
#include "common/format/date_text.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"
#include "common/reports/paged_report.h"

namespace shop::brisalon {

namespace {

// The heading leaves the count at 6, each job adds 2: a slip is full once 39 lines are
// counted (17 jobs), and the footer fills the slip to its 40th line.
constexpr int kLinesAfterHeading = 6;
constexpr int kFullAt = 39;
constexpr int kFooterLine = 40;

const std::string kDoubleRule(79, '=');

struct Slip {
  const SlipRun& run;
  SlipAddresses addresses;
};

void print_at(PagedReport& out, int column, const std::string& text) {
  out.tab(column);
  out.print(text);
}

void print_heading(Slip& slip, PagedReport& out) {
  const SlipRun& run = slip.run;
  // The flag outlives this printout, so a later one in the same run sends nothing again. It is set
  // after both strings, not before.
  if (!*run.printer_set_up) {
    out.printer().send_control(common_block().printer_init());
    out.printer().send_control(common_block().printer_normal_b());
    *run.printer_set_up = true;
  }
  const std::string stars(23, '*');
  for (const char* line : {stars.c_str(), "P A C K I N G   S L I P", stars.c_str()}) {
    print_at(out, 30, line);
    out.end_line();
  }
  const std::vector<std::string>& firm = *run.firm_lines;
  if (run.option == SlipOption::kFromOurFirm) {
    // Needs at least three firm lines in the vector.
    print_at(out, 5, firm[0] + " - " + firm[1] + " - " + firm[2]);
    out.end_line();
  }
  out.end_line();
  // Taking the number also advances the counter file, so a number is used up here even when the
  // printout stops later. A second slip for the same addresses takes a number of its own.
  out.print("Packing Slip #: " + free_format(run.counter->take_number()));
  print_at(out, 60, "DATE: " + today_mm_dd_yyyy());
  out.end_line();
  out.end_line();
  const bool ours = run.option == SlipOption::kFromOurFirm;
  out.print(ours ? "For:" : "From:");
  print_at(out, 40, ours ? "Ship To:" : "To:");
  out.end_line();
  const AddressBlock& from = slip.addresses.ordering_customer;
  const AddressBlock& to = slip.addresses.ship_to;
  for (const auto& [left, right] : {std::pair{&from.name, &to.name},
                                    std::pair{&from.address, &to.address},
                                    std::pair{&from.city_line, &to.city_line}}) {
    print_at(out, 5, *left);
    print_at(out, 45, *right);
    out.end_line();
  }
  out.end_line();
  out.end_line();
  out.print(kDoubleRule);
  out.end_line();
  out.print("JOB #");
  print_at(out, 9, "QTY.ORD.");
  print_at(out, 20, "QTY.SHIP");
  print_at(out, 31, "P.O.Nr.");
  print_at(out, 45, "DESCRIPTION");
  out.end_line();
  out.print(kDoubleRule);
  out.end_line();
}

void print_job_line(PagedReport& out, const shipping::ShipmentJob& job, const JobGroup& group) {
  out.print(format_using("#######", group.header.job_number));
  print_at(out, 9, free_format(job.quantity_ordered));
  print_at(out, 20, free_format(job.quantity_shipped));
  print_at(out, 31, group.ordering_customer.purchase_order);
  print_at(out, 45, group.header.job_description);
  out.end_line();
  out.print(std::string(79, '-'));
  // Counts the job's line and its rule together, the 2 on which the limit of 17 jobs rests: 6 + 17
  // x 2 = 40.
  out.end_line(2);
}

// The slip goes on to the next address: lines of one blank up to the slip's last job line.
void fill_to_last_job_line(PagedReport& out) {
  // After 3 jobs the count is 12, and 27 lines bring it to 39; a full slip is past that already
  // and gets none.
  while (out.lines() < kFullAt) {
    out.print(" ");
    out.end_line(1);
  }
}

void print_footer(PagedReport& out) {
  // The start is read once and the loop counts for itself: from 39 it ends two lines, from 40 one,
  // and from 12, on a last slip of 3 jobs, 29.
  for (double line = out.lines(); line <= kFooterLine; ++line) out.end_line();
  out.print("Received By:" + std::string(20, '.'));
  out.end_line();
  out.end_line();
  out.print("Number of Boxes: ");
  out.end_line();
  out.end_page();
}

}  // namespace

void print_packing_slips(const SlipRun& run, const std::vector<shipping::ShipmentJob>& jobs,
                         Printer& printer) {
  Slip slip{run, {}};
  // The heading function holds a reference to slip, so it prints the addresses as they stand when
  // print_header runs.
  PagedReport report(printer, {kFullAt - 1, LineCount::kOwn, kLinesAfterHeading,
                               [&slip](PagedReport& out) { print_heading(slip, out); },
                               PageEnd::kFormFeedAndLineEnd});
  bool slip_open = false;
  for (const shipping::ShipmentJob& job : jobs) {
    // Skipped before its records are read, so a job not shipped cannot split a slip.
    if (job.quantity_shipped == 0) continue;
    const JobGroup group = shipping::read_shipment_group(*run.job_file, job.header_record);
    const SlipAddresses addresses{group.header.customer_code, group.ordering_customer.customer,
                                  group.ship_to.ship_to};
    // Compared with the open slip alone, not with earlier ones: jobs for addresses A, B and A
    // again make three slips. customer_code takes part though it is not printed.
    if (slip_open && addresses != slip.addresses) {
      fill_to_last_job_line(report);
      print_footer(report);
      slip_open = false;
    } else if (slip_open && report.page_full()) {
      print_footer(report);
      slip_open = false;
    }
    if (!slip_open) {
      slip.addresses = addresses;
      report.print_header();
      slip_open = true;
    }
    print_job_line(report, job, group);
  }
  if (slip_open) print_footer(report);
}

}  // namespace shop::brisalon
