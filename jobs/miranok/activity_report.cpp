/*
 * Prints a job activity report and adds up its hours and costs. The caller keeps a fixed order:
 * begin_part, then begin_group and that group's entries, then end_part, and at last one of the two
 * finish methods. An entry adds to the group's totals; close_group moves these to the part's
 * totals or to the summary by cost centre, and in a report of all parts they go on from there to
 * the grand totals. Each level is cleared once passed on, so an amount counts once.
 */
#include "jobs/miranok/activity_report.h"

#include "common/block/common_block.h"
#include "common/format/date_text.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"

namespace shop::miranok {

namespace {

constexpr std::string_view kHoursPattern = "#####.##";
constexpr std::string_view kEntryCostPattern = "$$####.##";
constexpr std::string_view kTotalCostPattern = "$$#####.##";
constexpr std::string_view kHoursQuantityPattern = "#######";
constexpr std::string_view kItemQuantityPattern = "#######.##";
constexpr std::string_view kHeaderKeyPattern = "########.#";
constexpr std::string_view kCustomerLineKeyPattern = "#######.#";

constexpr int kNameWidth = 15;      // of a cost centre on an entry line
constexpr int kItemNameWidth = 18;  // of an item on its line

// The columns of the report.
namespace column {
constexpr int kDescription = 16;
constexpr int kEmployee = 35;
constexpr int kQuantity = 45;
constexpr int kCharge = 60;
constexpr int kMakeready = 70;
constexpr int kWashup = 85;
constexpr int kRunTime = 100;
constexpr int kCost = 115;
constexpr int kDate = 90;
}  // namespace column

// The hours column of an hours code, and its bucket after the base.
int hours_column(HoursKind kind) {
  switch (kind) {
    case HoursKind::kMakeready:
      return column::kMakeready;
    case HoursKind::kWashup:
      return column::kWashup;
    case HoursKind::kRunTime:
      break;
  }
  return column::kRunTime;
}
int hours_bucket(HoursKind kind) {
  switch (kind) {
    case HoursKind::kMakeready:
      return 1;
    case HoursKind::kWashup:
      return 2;
    case HoursKind::kRunTime:
      break;
  }
  return 3;
}

// The base plus the hours bucket gives the sum to add to: the washup of a non-chargeable entry
// goes to 4 + 2 = 6, its cost to 4 + 4 = 8.
int bucket_base(const DailyEntryRecord& entry) {
  return entry.code().chargeable() ? ActivityTotals::kChargeable : ActivityTotals::kNonChargeable;
}

void rule(PagedReport& out, char c, int width = 130) {
  out.print(std::string(static_cast<std::size_t>(width), c));
  out.end_line();
}

void at(PagedReport& out, int column, std::string_view text) {
  out.tab(column);
  out.print(text);
}

// The end of a heading: the date at column 90 and the line's end, then the column heads between
// two rules of "=", those of the entry lines only where they are printed.
void date_and_column_heads(PagedReport& out, bool entry_heads) {
  at(out, column::kDate, "DATE: " + today_mm_dd_yyyy());
  out.end_line();
  rule(out, '=');
  out.print("Cost Center");
  if (entry_heads) {
    at(out, column::kDescription, "Description");
    at(out, column::kEmployee, "Employee");
    at(out, column::kQuantity, "Qty/Imp");
    at(out, column::kCharge, "Charge");
  }
  at(out, column::kMakeready, "Makeready");
  at(out, column::kWashup, "Washup");
  at(out, column::kRunTime, "Run Time");
  at(out, column::kCost, "$ Cost");
  out.end_line();
  rule(out, '=');
}

std::string key_text(std::string_view pattern, JobPartKey key) { return format_using(pattern, key.shown()); }

}  // namespace

// The test is for exactly 0, so a group whose amounts cancel out counts as empty and gets no
// subtotal. Bucket 0 is left out, as no entry adds to it.
bool ActivityTotals::any() const {
  for (std::size_t i = 1; i < buckets.size(); ++i) {
    if (buckets[i] != 0) return true;
  }
  return false;
}

void ActivityTotals::add(const ActivityTotals& other) {
  for (std::size_t i = 0; i < buckets.size(); ++i) buckets[i] += other.buckets[i];
}

// The page object keeps a callback into this report for its headings. The printer and the names
// are held by reference and must outlive the report.
ActivityReport::ActivityReport(Printer& printer, const ActivityNames& names, ReportKind kind, bool all_parts)
    : printer_(printer),
      names_(names),
      kind_(kind),
      all_parts_(all_parts),
      detail_(printer, {kLinesPerPage, LineCount::kOwn, 6,
                        [this](PagedReport& out) { print_page_header(out); }, PageEnd::kFormFeed}) {}

void ActivityReport::send_report_start() {
  const CommonBlock& block = common_block();
  printer_.set_width(kReportWidth);
  printer_.send_control(block.printer_init());
  printer_.send_control(block.printer_wide_a());
  printer_.send_control(block.printer_wide_b());
}

void ActivityReport::send_report_end() {
  const CommonBlock& block = common_block();
  printer_.send_control(block.printer_form_feed());
  printer_.send_control(block.printer_normal_a());
  printer_.send_control(block.printer_normal_b());
}

void ActivityReport::print_page_header(PagedReport& out) {
  // The printer is set up once, right before the first page header; later headers skip this.
  if (!header_printed_) {
    send_report_start();
    header_printed_ = true;
  }
  at(out, 50, "JOB ACTIVITY REPORT");
  out.end_line();
  if (!all_parts_) {
    out.print("JOB REPORT FOR: " + key_text(kHeaderKeyPattern, part_.key) + "  " + part_.job_description);
  }
  date_and_column_heads(out, true);
}

void ActivityReport::begin_part(const ReportedPart& part) {
  // Stored before any header is printed, because print_page_header reads the key and the
  // description from part_.
  part_ = part;
  group_open_ = false;
  if (summary_by_cost_center()) return;
  // A full page is ended and headed anew first, so that the customer line stands on the new page.
  // The other branch prints the first header of the report.
  if (detail_.page_full()) {
    detail_.end_page();
    detail_.print_header();
  } else if (!header_printed_) {
    detail_.print_header();
  }
  at(detail_, 5, "CUSTOMER: " + part_.customer_name);
  detail_.count(1);
  if (all_parts_) at(detail_, 50, "JOB: " + key_text(kCustomerLineKeyPattern, part_.key));
  detail_.end_line();
}

void ActivityReport::begin_group(int cost_center) {
  // Only noted here: the totals of the group before stay open until the next entry or end_part.
  // With entries in the first and third group only, the number of the second is overwritten by the
  // third and leaves no trace.
  next_group_ = cost_center;
  group_open_ = false;
}

void ActivityReport::open_group_at_first_entry() {
  if (group_open_) return;
  // The group before is closed while open_group_ still holds its number, which close_group needs
  // for the printed name and for the summary slot.
  close_group();
  open_group_ = next_group_;
  group_open_ = true;
  if (detail()) detail_.print(names_.cost_center(open_group_).substr(0, kNameWidth));
}

void ActivityReport::print_entry_columns(const DailyEntryRecord& entry, std::string_view quantity_pattern) {
  at(detail_, column::kEmployee, free_format(entry.employee_number));
  detail_.tab(column::kQuantity);
  if (entry.quantity > 0) detail_.print(format_using(quantity_pattern, entry.quantity));
  at(detail_, column::kCharge, entry.code().chargeable() ? "YES" : "NO");
}

void ActivityReport::hours_entry(const DailyEntryRecord& entry) {
  open_group_at_first_entry();
  const HoursKind kind = entry.code().hours_kind();
  const int base = bucket_base(entry);
  // Straight time and overtime share a bucket: a chargeable washup of 2.5 and 1 hours adds 3.5 to
  // bucket 2, and its cost goes to bucket 4. The sums are kept for all kinds of report, the
  // printing below is for the detail report alone.
  group_totals_.buckets[base + hours_bucket(kind)] += entry.straight_hours;
  group_totals_.buckets[base + hours_bucket(kind)] += entry.overtime_hours;
  group_totals_.buckets[base + ActivityTotals::kCost] += entry.cost;
  if (detail()) {
    at(detail_, column::kDescription, "HOURS WORKED");
    print_entry_columns(entry, kHoursQuantityPattern);
    // Straight time and overtime each on a line of their own, in the column of the hours'
    // kind; the cost after the last of them.
    const int hours_at = hours_column(kind);
    // Lines are counted per figure: an entry with both counts 2, and one with neither counts 0
    // although its cost is still printed.
    if (entry.straight_hours != 0) {
      at(detail_, hours_at, format_using(kHoursPattern, entry.straight_hours) + " ST");
      detail_.count(1);
    }
    if (entry.overtime_hours != 0) {
      at(detail_, hours_at, format_using(kHoursPattern, entry.overtime_hours) + " OT");
      detail_.count(1);
    }
    at(detail_, column::kCost, format_using(kEntryCostPattern, entry.cost));
    detail_.end_line();
  }
  detail_.break_page_if_full();
}

void ActivityReport::material_entry(const DailyEntryRecord& entry) {
  open_group_at_first_entry();
  // Items add only their cost to the totals; their quantity is printed but not summed.
  group_totals_.buckets[bucket_base(entry) + ActivityTotals::kCost] += entry.cost;
  if (detail()) {
    at(detail_, column::kDescription, names_.item(entry.code().integer_part()).substr(0, kItemNameWidth));
    print_entry_columns(entry, kItemQuantityPattern);
    at(detail_, column::kCost, format_using(kEntryCostPattern, entry.cost));
    detail_.end_line(1);
  }
  detail_.break_page_if_full();
}

void ActivityReport::print_total_line(std::string_view label, int label_column, const ActivityTotals& totals,
                                      int base) {
  // The line is not counted here; the callers count their whole block at once.
  PagedReport& out = page();
  if (label_column > 1) out.tab(label_column);
  out.print(label);
  const auto& b = totals.buckets;
  at(out, column::kMakeready, format_using(kHoursPattern, b[base + 1], NumberPrecision::kDouble));
  at(out, column::kWashup, format_using(kHoursPattern, b[base + 2], NumberPrecision::kDouble));
  at(out, column::kRunTime, format_using(kHoursPattern, b[base + 3], NumberPrecision::kDouble));
  at(out, column::kCost, format_using(kTotalCostPattern, b[base + 4], NumberPrecision::kDouble));
  out.end_line();
}

void ActivityReport::print_totals_block(std::string_view chargeable, std::string_view non_chargeable,
                                        int label_column, const ActivityTotals& totals) {
  // Uses page() and not detail_, because the totals of all parts follow the summary on its own
  // pages.
  PagedReport& out = page();
  at(out, 10, std::string(120, '='));
  out.end_line();
  print_total_line(chargeable, label_column, totals, ActivityTotals::kChargeable);
  print_total_line(non_chargeable, label_column, totals, ActivityTotals::kNonChargeable);
  rule(out, '=');
  out.count(4);
}

void ActivityReport::close_group() {
  // Also reached with nothing to close, at the first entry of a part or at the end of a part
  // without entries; the zero totals stop it here.
  if (!group_totals_.any()) return;
  if (kind_ != ReportKind::kSummaryTotals && !summary_by_cost_center()) {
    at(detail_, 45, std::string(85, '-'));
    detail_.end_line();
    // The name gets no line of its own: the label at column 45 follows on the same line, so the
    // block stays at 4 lines.
    if (kind_ == ReportKind::kCostCenterTotals) at(detail_, 5, names_.cost_center(open_group_));
    print_total_line("TOTAL CHARGEABLE:", 45, group_totals_, ActivityTotals::kChargeable);
    print_total_line("TOTAL NON-CHARGEABLE:", 45, group_totals_, ActivityTotals::kNonChargeable);
    rule(detail_, '-');
    detail_.count(4);
  }
  // In the summary of all parts the amounts bypass part_totals_. They reach all_parts_totals_
  // later, in print_cost_center_summary.
  if (summary_by_cost_center()) {
    summary_totals_.at(static_cast<std::size_t>(open_group_)).add(group_totals_);
  } else {
    part_totals_.add(group_totals_);
  }
  group_totals_.clear();
  detail_.break_page_if_full();
}

void ActivityReport::end_part() {
  // The last group is still open, as no further entry came to close it, and its amounts must be in
  // part_totals_ before these are printed.
  close_group();
  if (summary_by_cost_center()) return;
  print_totals_block("TOTAL CHARGEABLE FOR JOB:", "TOTAL NON-CHARGEABLE FOR JOB:", 10, part_totals_);
  if (all_parts_) all_parts_totals_.add(part_totals_);
  part_totals_.clear();
  // In a report of one part, finish_one_part ends the page instead.
  if (all_parts_) detail_.break_page_if_full();
}

void ActivityReport::finish_one_part() {
  send_report_end();
  printer_.set_width(kNormalWidth);
}

void ActivityReport::print_summary_heading(PagedReport& out) {
  out.print("JOB REPORT - SUMMARIZED BY COST CENTER");
  date_and_column_heads(out, false);
}

void ActivityReport::print_cost_center_summary() {
  // begin_part prints no page header in this kind of report, so the printer texts that go with the
  // first header are sent here.
  send_report_start();
  // A heading repeated on a full page starts a new page, with printer_form_feed.
  summary_.emplace(printer_, PageLayout{kLinesPerSummaryPage, LineCount::kOwn, 5,
                                        [this](PagedReport& out) { print_summary_heading(out); },
                                        PageEnd::kFormFeed});
  summary_->print_header();
  for (int c = 1; c <= activity_center::kLast; ++c) {
    ActivityTotals& totals = summary_totals_.at(static_cast<std::size_t>(c));
    if (!totals.any()) continue;
    print_total_line(names_.cost_center(c) + " CHARGEABLE :", 1, totals, ActivityTotals::kChargeable);
    print_total_line(" NON-CHARGEABLE :", 20, totals, ActivityTotals::kNonChargeable);
    rule(*summary_, '=');
    summary_->count(3);
    // Added to the grand totals before the clear, since totals is a reference into
    // summary_totals_.
    all_parts_totals_.add(totals);
    totals.clear();
    summary_->break_page_if_full();
  }
  // summary_by_cost_center() is false from here on, and another call of finish_all_parts would
  // print no second summary. page() goes by summary_ and still gives the summary pages.
  kind_ = ReportKind::kSummaryTotals;
}

void ActivityReport::print_all_parts_totals() {
  print_totals_block("TOTAL ALL JOBS CHARGEABLE :", "TOTAL ALL JOBS NON-CHARGEABLE :", 1, all_parts_totals_);
  all_parts_totals_.clear();
}

void ActivityReport::finish_all_parts() {
  if (kind_ == ReportKind::kCostCenterTotals) print_cost_center_summary();
  print_all_parts_totals();
  if (lines() > 0) send_report_end();
}

}  // namespace shop::miranok
