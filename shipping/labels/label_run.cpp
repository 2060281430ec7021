/*
 * Turns the shipment's job list into printed labels. The run opens the channel through the output
 * dialog, splits each job's quantity into cartons, fills one label per job and reprints it with a
 * new box number and quantity for each carton. A stop travels back as false from the page break
 * through the label and the job to the run, which then closes the channel.
 */
#include "shipping/labels/label_run.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/format/free_format.h"
#include "common/forms/message.h"
#include "shipping/labels/cartons.h"
#include "shipping/print_control/choose_output.h"
#include "shipping/print_control/page_break.h"

namespace shop::quentaro {

namespace {

// Long enough to read which job got no labels.
constexpr double kSkippedJobPause = 2.0;
// The carton pause on the screen: a count above any page, so that page_break always pauses.
constexpr int kCountAboveAnyPage = 100;

std::vector<std::string> from_block(const Session& session, LabelOption option,
                                    const JobGroup& group) {
  switch (option) {
    case LabelOption::kFromOurFirm:
      return {session.shipment.firm_lines[0], session.shipment.firm_lines[1], session.shipment.firm_lines[2]};
    case LabelOption::kPrePrinted:
      // No lines at all, rather than three blank ones, is how a label tells that its block is
      // pre-printed.
      return {};
    case LabelOption::kFromOrderingCustomer: {
      const AddressBlock& customer = group.ordering_customer.customer;
      return {customer.name, customer.address, customer.city_line};
    }
  }
  return {};
}

// The box number, the quantity and the number of boxes stay 0 here; the carton loop has to set
// them before the label is printed.
BoxLabel label_for(const Session& session, LabelOption option, const JobGroup& group) {
  BoxLabel label;
  label.from = from_block(session, option, group);
  label.ship_to = group.ship_to.ship_to;
  label.label_text = group.ship_to.label_text;
  label.purchase_order = group.ordering_customer.purchase_order;
  label.description = shipping::invoice_line_one(group);
  label.job_number = group.header.job_number;
  return label;
}

// After each label: on the screen a pause (false when ESC stops the run); elsewhere the labels
// follow each other without a page break.
bool carton_pause(pcf::OutputChannel& channel) {
  if (channel.device() != pcf::Device::kConsole) return true;
  int count = kCountAboveAnyPage;
  pcf::page_break(count, channel);
  return count >= 0;
}

// On the bottom row, which neither the dialog nor a label's half screen reaches.
void say_skipped(const shipping::ShipmentJob& job) {
  Screen& screen = console().screen();
  // Labels on the screen are written at the cursor, so its place is kept and restored; otherwise
  // the next label could start from the message row.
  const int row = screen.row();
  const int column = screen.col();
  forms::show_message_over(25, 1, "NO COUNT PER CARTON FOR JOB" + free_format(job.job_number) +
                                      "- NO LABELS PRINTED", kSkippedJobPause);
  screen.print_at(25, 1, std::string(79, ' '));
  screen.locate(row, column);
}

// The labels of one job; false when the run is stopped.
bool print_job_labels(Session& session, LabelOption option, const shipping::ShipmentJob& job) {
  const CartonPlan plan = plan_cartons(job.quantity_shipped, job.count_per_carton);
  if (plan.check == CartonCheck::kNothing) return true;
  if (plan.check == CartonCheck::kNoCount) {
    say_skipped(job);
    return true;
  }
  const Cartons& cartons = plan.cartons;
  // The job's records are read only once the plan has cartons, so a skipped job costs no read.
  BoxLabel label = label_for(session, option,
                             shipping::read_shipment_group(session.shipment.job_file, job.header_record));
  label.boxes = cartons.boxes();
  for (std::int64_t box = 1; box <= label.boxes; ++box) {
    label.box = box;
    // With 250 pieces at 100 per carton the plan has 2 full cartons and a rest of 50: boxes 1 and
    // 2 carry 100, box 3 carries 50. With 200 pieces there is no rest and the loop ends at box 2.
    label.quantity = box <= cartons.full ? cartons.per_carton : cartons.rest;
    if (!print_box_label(label, session.channel)) return false;
    if (!carton_pause(session.channel)) return false;
  }
  return true;
}

}  // namespace

bool print_box_label(const BoxLabel& label, pcf::OutputChannel& channel) {
  const std::vector<std::string> lines = box_label_lines(label);
  int count = 0;
  int counted_up_to = 0;
  auto next_break = kLabelBreaks.begin();
  for (int n = 1; n <= kLabelLines; ++n) {
    channel.print(lines[static_cast<std::size_t>(n - 1)]);
    channel.new_line();
    // The breaks are met one at a time, so kLabelBreaks must stay in ascending line order; an
    // entry out of order would hold up those behind it.
    if (next_break == kLabelBreaks.end() || next_break->after_line != n) continue;
    count = next_break->sets_count ? n : count + (n - counted_up_to);
    counted_up_to = n;
    ++next_break;
    pcf::page_break(count, channel);
    if (count < 0) return false;
  }
  return true;
}

void print_labels(Session& session, LabelOption option) {
  set_step(step::kOutputDialog);
  if (!pcf::choose_output(session.channel)) return;
  set_step(step::kPrintLabels);
  pcf::OutputChannel& channel = session.channel;
  if (channel.device() == pcf::Device::kConsole) {
    Screen& screen = console().screen();
    screen.set_colors(7, 0);
    screen.clear();
  } else {
    channel.send_control(common_block().printer_normal_a());
    channel.send_control(common_block().printer_normal_b());
  }
  for (const shipping::ShipmentJob& job : session.shipment.jobs) {
    // Only an exact 0 is passed over here; a negative quantity, or one such as 0.4 that rounds to
    // 0, is dropped later by the carton plan.
    if (job.quantity_shipped == 0) continue;
    // A stopped run leaves the loop, not the function, so that the channel is still closed below.
    if (!print_job_labels(session, option, job)) break;
  }
  channel.close();
}

}  // namespace shop::quentaro
