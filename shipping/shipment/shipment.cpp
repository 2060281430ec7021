/*
 * Takes both shipping programs from opened files to a customer's filled job list, then serves
 * their menus. One Shipment carries the state: the job file has to be open before a customer is
 * chosen, and it stays open because the list reads the job records again. Choosing another
 * customer replaces the customer and the jobs but not the files.
 */
#include "shipping/shipment/shipment.h"

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/forms/colours.h"
#include "common/forms/program_title.h"
#include "common/forms/prompt_line.h"
#include "common/frame/error_trap.h"
#include "common/console/console.h"
#include "common/records/file_names.h"
#include "common/records/job_file_record.h"
#include "shipping/shipment/firm_lines.h"

namespace shop::shipping {

void open_shipment_files(Shipment& shipment, int firm_line_count, OpenKind firm_kind) {
  shipment.firm_lines = read_firm_lines(shipment.firm_file, firm_line_count, firm_kind);
  shipment.job_file.open(join_path(common_block().data_path(), kJobFileName),
                         kJobFileRecordLength, OpenKind::Update);
}

bool choose_customer_and_list(Shipment& shipment, ListKind kind,
                              std::vector<double>* counts_by_position) {
  shipment.customer = ask_customer();
  // Set ahead of the reading, so that an error there is shown with 300 and not with the number
  // left from before.
  set_step(step::kReadJobs);
  shipment.jobs = read_customer_jobs(shipment.job_file, shipment.customer);
  if (shipment.jobs.empty()) return false;
  set_step(step::kJobList);
  take_shipped_quantities(kind, shipment.customer, shipment.jobs, shipment.job_file,
                          counts_by_position);
  return true;
}

void show_menu_head(std::string_view title, const CustomerChoice& customer) {
  forms::use_normal_colours();
  forms::show_program_title(title, 30, '_');
  forms::print_reversed_at(8, 20, " REPORT FOR CUSTOMER: " + customer.customer_name + " ");
}

std::string menu_option() {
  console().screen().print_at(forms::kPromptRow, 20, "ENTER OPTION DESIRED, <ESC>=Exit----->");
  const FieldEntry entry = edit_field(1);
  if (forms::escaped(entry)) hand_over_to_menu();
  return entry.text;
}

}  // namespace shop::shipping
