#include "jobs/korvine/billing.h"

#include "common/error/shop_error.h"
#include "common/frame/error_trap.h"
#include "common/printer/printer.h"
#include "common/records/job_file_record.h"
#include "jobs/korvine/completion_report.h"
#include "jobs/korvine/korvine_steps.h"
#include "jobs/korvine/pricing.h"
#include "jobs/korvine/write_back.h"

namespace shop::korvine {

namespace {

// Choice 6: the part is closed as paid in advance before anything else of its bill.
void write_paid_in_advance(Session& session) {
  RecordFile& job_file = *session.job_file;
  job_file.read(session.part.header_record);
  job_file.set(job_header::kStatus, job_status::kPaidInAdvance);
  job_file.write(session.part.header_record);
}

char header_status(Session& session) {
  session.job_file->read(session.part.header_record);
  return session.job_file->get(job_header::kStatus);
}

void print_report_block(Session& session) {
  set_step(step::kCompletionReport);
  if (!session.completion_report) session.completion_report.emplace(printer(), completion_report_layout());
  print_unless_abandoned(
      [&] { print_completion_block(*session.completion_report, session.part, session.billing.adjusted_price); });
}

// Camera items, masks and plates; the mask materials wait for the next job prompt.
void clear_posted_items(PostingQuantities& quantities) {
  quantities.camera_items.fill(0);
  quantities.masks.fill(0);
  quantities.plates.fill(0);
}

}  // namespace

void price_part(Session& session) {
  set_step(step::kPricing);
  CostingPart& part = session.part;
  const std::optional<FoundItem> item = find_paper_item(session.inventory, part.stock_item_number);
  session.paper = paper_factor(part, session.rates, session.inventory, item);
  session.billing.adjusted_price = price_lines(part, session.rates, session.paper.factor);
  session.billing.estimated_price = part.estimated_price;
  session.billing.billing_quantity = part.final_quantity;
}

void bill_part(Session& session) {
  price_part(session);
  for (;;) {
    set_step(step::kBilling);
    show_billing_screen(session.part, session.billing);
    switch (ask_billing_choice()) {
      case BillingChoice::kBillEstimatedPrice:
        session.billing.adjusted_price = session.billing.estimated_price;
        mark_part_entries(session);
        return complete_bill(session, false);
      case BillingChoice::kBillAdjustedPrice:
        mark_part_entries(session);
        return complete_bill(session, false);
      case BillingChoice::kDifferentAmount:
        enter_billing_amount(session.billing);
        break;
      case BillingChoice::kDifferentQuantity:
        enter_billing_quantity(session.billing);
        break;
      case BillingChoice::kReturnToJobPrompt:
        return;
      case BillingChoice::kPaidInAdvance:
        mark_part_entries(session);
        write_paid_in_advance(session);
        return complete_bill(session, true);
      case BillingChoice::kExitToMenu:
        hand_over_to_menu();
    }
  }
}

void mark_part_entries(Session& session) {
  set_step(step::kMarkEntries);
  for (const NumberedDailyEntry& e : session.entries) {
    if (session.part.key.is_stored_as(e.entry.job_part_key) && e.entry.entry_flag == entry_flag::kNotBilled) {
      write_entry_flag(*session.daily_entries, e.record_number, entry_flag::kPosted);
    }
  }
}

void complete_bill(Session& session, bool paid_in_advance) {
  CostingPart& part = session.part;
  set_step(step::kPaperUsage);
  if (std::optional<FoundItem> item = find_paper_item(session.inventory, part.stock_item_number)) {
    post_paper_usage(session.inventory, *item, part, session.quantities.unbilled_sheets, session.rates,
                     session.paper.inventory_factor);
  }

  if (session.print_results) print_report_block(session);

  set_step(step::kDepartmentTotals);
  const char status = header_status(session);
  if (!paid_in_advance && status != job_status::kOpenS && !is_empty_status(status)) {
    update_department_totals(session.department_totals, part);
  }

  set_step(step::kWriteBack);
  write_job_back(*session.job_file, part,
                 {session.billing.adjusted_price, session.billing.billing_quantity, paid_in_advance});
  clear_posted_items(session.quantities);
}

}  // namespace shop::korvine
