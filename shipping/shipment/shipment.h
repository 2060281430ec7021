#pragma once
// What the box-label and packing-slip programs share from their start to their hand-over: the
// firm lines and the job file, open for the whole run, and the customer chosen with the jobs
// of the list and their typed quantities, kept for any number of print runs until a new
// customer is chosen.
#include <string>
#include <vector>

#include "common/records/record_file.h"
#include "lookups/customer_prompt.h"
#include "shipping/shipment/shipment_jobs.h"
#include "shipping/shipment/shipment_list.h"

namespace shop::shipping {

// The steps both programs share, shown as the "IN LINE" number when an error stops one.
namespace step {
constexpr int kStart = 100;
constexpr int kCustomer = 200;
constexpr int kReadJobs = 300;
constexpr int kJobList = 400;
constexpr int kMenu = 500;
}  // namespace step

struct Shipment {
  RecordFile firm_file;
  std::vector<std::string> firm_lines;
  RecordFile job_file;
  CustomerChoice customer;
  std::vector<ShipmentJob> jobs;
};

// The start after the suite's opening: `firm_line_count` firm lines from "DATA.EST" (opened as
// `firm_kind`) and "JBFILE.EST" in data_path, opened as an update.
void open_shipment_files(Shipment& shipment, int firm_line_count, OpenKind firm_kind);

// The customer prompt (ESC there hands over to "COST"), the customer's jobs and the list of
// quantities. False when the customer has no jobs: the prompt comes again.
bool choose_customer_and_list(Shipment& shipment, ListKind kind,
                              std::vector<double>* counts_by_position);

// The head of the program's menu: the title at column 30 of row 1, the firm's heading centred
// on row 2, 79 "_" on row 3, and " REPORT FOR CUSTOMER: " with the customer's name at row 8,
// column 20 in the reversed colours.
void show_menu_head(std::string_view title, const CustomerChoice& customer);

// "ENTER OPTION DESIRED, <ESC>=Exit----->" at row 23, column 20, and the one character typed
// after it. ESC closes all files and hands over to "COST" (no return).
std::string menu_option();

}  // namespace shop::shipping
