#include "jobs/actual/hours_report.h"

#include <cmath>

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/format/date_text.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"
#include "common/frame/screen_title.h"
#include "jobs/actual/actual_steps.h"
#include "jobs/actual/job_completion.h"

namespace shop {

namespace {

constexpr std::string_view kHoursPattern = "###.##";
constexpr int kLinesOfPageHeader = 7;
constexpr float kLastLineOfPage = 50;

std::string hours_text(float hours) { return format_using(kHoursPattern, hours); }

float work_counter() { return common_block().work_counter(); }
void set_work_counter(float value) { common_block().set_number(slot::kWorkCounter, value); }
void count_line() { set_work_counter(work_counter() + 1); }

void print_page_header(Printer& out) {
  const CommonBlock& block = common_block();
  const std::string& heading = block.firm_heading();
  const std::string double_rule(79, '=');
  out.tab(30);
  out.print("HOURS ENTRY REPORT");
  out.new_line();
  out.tab(heading_column(heading.size() / 2.0));
  out.print(heading);
  out.new_line();
  out.tab(30);
  out.print("RUN DATE: " + today_mm_dd_yyyy());
  out.new_line();
  out.print(double_rule);
  out.new_line();
  out.tab(27);
  out.print("HRS.ENTERED");
  out.tab(45);
  out.print("ESTIMATE");
  out.tab(62);
  out.print("TO-DATE");
  out.tab(74);
  out.print("FINAL");
  out.new_line();
  for (int column : {27, 45, 61}) {
    out.tab(column);
    out.print("S.T.   O.T.");
  }
  out.new_line();
  out.print(double_rule);
  out.new_line();
}

void print_job_line(Printer& out, const HoursJob& job) {
  out.print(free_format(job.job_number) + "  -  " + job.description + "  -  " + job.customer_name +
            " - " + job.customer_code);
  out.new_line();
}

void print_slot_line(Printer& out, const HoursTableSlot& slot, const std::string& name) {
  const SlotHours& hours = slot.stored;
  out.print(name);
  out.tab(25);
  out.print(hours_text(slot.added_straight) + " " + hours_text(slot.added_overtime));
  out.tab(42);
  out.print(hours_text(std::fabs(hours.estimated_straight)) + " " + hours_text(hours.estimated_overtime));
  out.tab(59);
  out.print(hours_text(hours.to_date_straight) + " " + hours_text(hours.to_date_overtime));
  if (hours.is_final()) {
    out.tab(74);
    out.print("FINAL");
  }
  out.new_line();
}

}  // namespace

void print_hours_report(HoursJob& job, const CostCenterNames& names, RecordFile& job_file,
                        Printer& printer) {
  // The save comes before the printout: a printer fault answered with "abort" hands over at
  // once, and the hours entered must not go with it.
  save_job_hours(job_file, job);

  set_step(actual_step::kHoursReport);
  const CommonBlock& block = common_block();
  if (work_counter() == 0 || work_counter() > kLastLineOfPage) {
    if (work_counter() > kLastLineOfPage) {
      printer.send_control(block.printer_form_feed());
      printer.new_line();
    }
    print_page_header(printer);
    set_work_counter(kLinesOfPageHeader);
  }
  print_job_line(printer, job);
  for (int s = 1; s <= hours_record::kHighestSlot; ++s) {
    HoursTableSlot& slot = job.hours[s];
    if (slot.added_straight + slot.added_overtime != 0) {
      print_slot_line(printer, slot, slot_name(s, job, names));
      count_line();
    }
    slot.added_straight = 0;
    slot.added_overtime = 0;
  }
  count_line();
  printer.print(std::string(79, '-'));
  printer.new_line();
  count_line();
}

}  // namespace shop
