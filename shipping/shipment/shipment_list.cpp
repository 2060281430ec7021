/*
 * Runs the screens between the customer prompt and the menu. read_customer_jobs fills the table
 * under a waiting banner; take_shipped_quantities then goes down the same table and writes the
 * typed figures into it for the printing. The screen's cursor carries the current row from one job
 * to the next, and counts_by_position carries the carton counts from one customer to the next.
 */
#include "shipping/shipment/shipment_list.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/console/screen_scroll.h"
#include "common/format/free_format.h"
#include "common/forms/colours.h"
#include "common/forms/message.h"
#include "common/forms/prompt_line.h"
#include "common/records/job_file_record.h"
#include "shipping/print_control/format_number.h"
#include "shipping/shipment/shipping_entry.h"

namespace shop::shipping {

namespace {

constexpr int kFirstJobRow = 5;
// From here on a new line scrolls rows 5 to 24, and the heads in rows 1 to 4 stay.
constexpr int kLastJobRow = 24;
constexpr int kShippedColumn = 55;
constexpr int kShippedWidth = 10;
constexpr int kCountColumn = 70;
constexpr int kCountWidth = 6;
// The original counted an empty loop; the message only has to be seen before the prompt.
constexpr double kNoJobsPause = 1.0;

void draw_heads(ListKind kind, const std::string& customer_name) {
  forms::use_normal_colours();
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(1, 10, std::string(kind == ListKind::kBoxLabels ? "PRINT BOX LABELS for "
                                                                   : "PRINT PACKING SLIP for ") +
                             customer_name);
  const std::string rule(79, '=');
  screen.print_at(2, 1, rule);
  screen.print_at(3, 1, "JOB #");
  screen.print_at(3, 10, "DESCRIPTION");
  screen.print_at(3, 40, "QTY.ORDERED");
  screen.print_at(3, 55, "QTY.SHIPPED");
  if (kind == ListKind::kBoxLabels) screen.print_at(3, 70, "#/CTN");
  screen.print_at(4, 1, rule);
  screen.locate(kFirstJobRow, 1);
}

std::string count_text(double count) { return pcf::format_number(count, "######"); }

}  // namespace

std::vector<ShipmentJob> read_customer_jobs(RecordFile& job_file, const CustomerChoice& customer) {
  forms::use_normal_colours();
  console().screen().clear();
  forms::print_reversed_at(10, 15, "  READING FILES -- Please Be Patient  ");
  console().show();
  std::vector<ShipmentJob> jobs = collect_customer_jobs(job_file, customer.customer_code);
  if (jobs.empty()) forms::show_message(10, 10, "NO JOBS THIS CUSTOMER", kNoJobsPause);
  return jobs;
}

// counts_by_position may be null for packing slips, as just the box labels' branch follows it.
void take_shipped_quantities(ListKind kind, const CustomerChoice& customer,
                             std::vector<ShipmentJob>& jobs, RecordFile& job_file,
                             std::vector<double>* counts_by_position) {
  Screen& screen = console().screen();
  draw_heads(kind, customer.customer_name);
  // The labels' page count starts again: the report printed after them begins a new page.
  if (kind == ListKind::kBoxLabels) common_block().set_number(slot::kWorkCounter, 0);
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    ShipmentJob& job = jobs[i];
    // The description is not kept in ShipmentJob, so the header is read again for it.
    job_file.read(job.header_record);
    const int row = screen.row();
    screen.print_at(row, 1, free_format(job_file.get(job_header::kJobNumber)));
    screen.print_at(row, 10, job_file.get(job_header::kJobDescription));
    screen.print_at(row, 40, free_format(job.quantity_ordered));

    const FieldEntry shipped = forms::enter_at(row, kShippedColumn, kShippedWidth);
    // Text with no number gives 0, and a job with 0 is left out of the packing slips.
    job.quantity_shipped = quantity_shipped_from(shipped.text, job.quantity_ordered);
    // What was taken stands in the field, not what was typed around it.
    const bool show_taken = kind == ListKind::kBoxLabels || shipped.text == "=";
    if (show_taken) {
      // Blanks first, or the end of a longer typed text would stay behind the number: "1,500" is
      // redrawn as 1500.
      screen.print_at(row, kShippedColumn, std::string(kShippedWidth, ' '));
      screen.print_at(row, kShippedColumn, free_format(job.quantity_shipped));
    }

    if (kind == ListKind::kBoxLabels) {
      // Grows with the longest list so far and does not shrink; a place not reached before starts
      // at 0.
      if (counts_by_position->size() <= i) counts_by_position->resize(i + 1, 0);
      double& count = (*counts_by_position)[i];
      screen.print_at(row, kCountColumn, count_text(count));
      // The reference writes straight into the kept counts, so what is typed for job 3 here is
      // offered at job 3 of the next customer.
      count = shipping_number(forms::enter_at(row, kCountColumn, kCountWidth).text);
      job.count_per_carton = count;
      screen.print_at(row, kCountColumn, count_text(count));
    }
    // Back to the job's row, since the fields have moved the cursor and the next row is counted
    // from it.
    screen.locate(row, 1);
    new_line_scrolling(screen, kFirstJobRow, kLastJobRow);
  }
}

}  // namespace shop::shipping
