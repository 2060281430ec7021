/*
 * Saves a part's hours and prints the ones added since it was selected. Only slots with added
 * hours get a line, which sets them beside the estimate and the totals to date. The line count
 * lives in the shared work counter and not in the report object, so the reports of several parts
 * can follow each other on one page.
 */
#include "jobs/actual/hours_report.h"

#include <cmath>

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/format/date_text.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"
#include "common/frame/screen_title.h"
#include "common/reports/paged_report.h"
#include "jobs/actual/actual_steps.h"
#include "jobs/actual/job_completion.h"

namespace shop::actual {

namespace {

constexpr std::string_view kHoursPattern = "###.##";

std::string hours_text(float hours) { return format_using(kHoursPattern, hours); }

void print_page_header(PagedReport& out) {
  const std::string& heading = common_block().firm_heading();
  const std::string double_rule(79, '=');
  out.tab(30);
  out.print("HOURS ENTRY REPORT");
  out.end_line();
  // Dividing by 2.0 keeps the half for odd lengths: a heading of 25 characters passes 12.5.
  out.tab(heading_column(heading.size() / 2.0));
  out.print(heading);
  out.end_line();
  out.tab(30);
  out.print("RUN DATE: " + today_mm_dd_yyyy());
  out.end_line();
  out.print(double_rule);
  out.end_line();
  out.tab(27);
  out.print("HRS.ENTERED");
  out.tab(45);
  out.print("ESTIMATE");
  out.tab(62);
  out.print("TO-DATE");
  out.tab(74);
  out.print("FINAL");
  out.end_line();
  // These columns sit over the number pairs of print_slot_line, which start at 25, 42 and 59; move
  // both together.
  for (int column : {27, 45, 61}) {
    out.tab(column);
    out.print("S.T.   O.T.");
  }
  out.end_line();
  out.print(double_rule);
  out.end_line();
}

void print_job_line(PagedReport& out, const HoursJob& job) {
  out.print(free_format(job.job_number) + "  -  " + job.description + "  -  " + job.customer_name +
            " - " + job.customer_code);
  out.end_line();
}

void print_slot_line(PagedReport& out, const HoursTableSlot& slot, const std::string& name) {
  const SlotHours& hours = slot.stored;
  out.print(name);
  out.tab(25);
  // Two numbers of six characters and a blank take 13 columns, so a pair begun at 25 ends well
  // before the next at 42.
  out.print(hours_text(slot.added_straight) + " " + hours_text(slot.added_overtime));
  out.tab(42);
  // Only the size of the straight estimate is shown, its sign dropped; the overtime is printed as
  // stored.
  out.print(hours_text(std::fabs(hours.estimated_straight)) + " " + hours_text(hours.estimated_overtime));
  out.tab(59);
  out.print(hours_text(hours.to_date_straight) + " " + hours_text(hours.to_date_overtime));
  if (hours.is_final()) {
    out.tab(74);
    out.print("FINAL");
  }
  out.end_line(1);
}

}  // namespace

// Also the base for the closing page feed in leave_actual_hours, which changes only page_end. The
// page header prints seven lines, and kLinesOfPageHeader stands for them here, so a change to one
// calls for a look at the other.
PageLayout hours_report_layout() {
  return {kLastLineOfPage, LineCount::kWorkCounter, kLinesOfPageHeader, print_page_header,
          PageEnd::kFormFeedAndLineEnd};
}

void print_hours_report(HoursJob& job, const CostCenterNames& names, RecordFile& job_file,
                        Printer& printer) {
  // The save comes before the printout: a printer fault answered with "abort" hands over at
  // once, and the hours entered must not go with it.
  save_job_hours(job_file, job);

  // Set after the save, so that an error while printing is shown under the report's own step.
  set_step(step::kHoursReport);
  PagedReport report(printer, hours_report_layout());
  report.start_page_if_due();
  print_job_line(report, job);
  for (int s = 1; s <= hours_record::kHighestSlot; ++s) {
    HoursTableSlot& slot = job.hours[s];
    if (slot.added_straight + slot.added_overtime != 0) {
      print_slot_line(report, slot, slot_name(s, job, names));
    }
    // Cleared for every slot, printed or not, so a second report on the same job would not list
    // these hours again.
    slot.added_straight = 0;
    slot.added_overtime = 0;
  }
  report.count(1);
  report.print(std::string(79, '-'));
  report.end_line(1);
}

}  // namespace shop::actual
