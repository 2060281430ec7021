#pragma once
// What the job activity report prints on "LPT1:" at 132 columns: the page header, the customer
// line of each job part, a line for each daily entry (detail report), the subtotals of each
// cost-centre group, the totals of a part and of all parts, and the summary by cost centre;
// and how the totals roll up from a group to its part, to all parts and to the summary.
//
// The kinds of report:
//   D  detail: every entry's line, a subtotal per cost-centre group, the part's totals
//   S  summary totals: only each part's totals
//   C  cost-centre totals: for one part its subtotals (named) and totals; for all parts only
//      the summary by cost centre at the end
// A report is one object: made when the main screen starts a report (page and line counts 0),
// fed the parts and their entries group by group (activity_walk.h), and finished once.
//
// Lines are counted as the shop's report counts them, not as they come out: an entry line 1
// (an hours entry 1 for each of its straight-time and overtime figures), a customer line 1, a
// subtotal or a part's totals 4, a cost centre of the summary 3. Above 60 counted lines (50 in
// the summary) the page ends with printer_form_feed and the next begins with its heading.
#include <array>
#include <optional>
#include <string>

#include "common/printer/printer.h"
#include "common/records/daily_entry_record.h"
#include "common/records/job_part_key.h"
#include "common/reports/paged_report.h"
#include "jobs/miranok/activity_names.h"

namespace shop::miranok {

enum class ReportKind : char { kDetail = 'D', kSummaryTotals = 'S', kCostCenterTotals = 'C' };

// Nine sums, 0 unused: 1 makeready, 2 washup, 3 run-time hours (straight time + overtime) and
// 4 cost of the chargeable entries; 5-8 the same of the non-chargeable ones.
struct ActivityTotals {
  static constexpr int kChargeable = 0;     // bucket base
  static constexpr int kNonChargeable = 4;
  static constexpr int kCost = 4;           // base + 4

  std::array<double, 9> buckets{};

  bool any() const;  // a bucket 1-8 not 0
  void add(const ActivityTotals& other);
  void clear() { buckets = {}; }
};

// The part being reported, as its header record in the job file gives it.
struct ReportedPart {
  JobPartKey key;
  std::string customer_name;    // header bytes 10-29
  std::string job_description;  // header bytes 64-88
};

class ActivityReport {
 public:
  static constexpr int kReportWidth = 132;
  static constexpr int kNormalWidth = 80;
  static constexpr int kLinesPerPage = 60;
  static constexpr int kLinesPerSummaryPage = 50;

  ActivityReport(Printer& printer, const ActivityNames& names, ReportKind kind, bool all_parts);
  // Its pages print through itself: it stays where it was made.
  ActivityReport(const ActivityReport&) = delete;
  ActivityReport& operator=(const ActivityReport&) = delete;

  // A part begins: its header on a new page where one is due, and its customer line (not in
  // the summary by cost centre of all parts, which prints no part).
  void begin_part(const ReportedPart& part);
  // The next cost-centre group of the part; it opens at its first entry.
  void begin_group(int cost_center);
  // An entry of the group: hours codes (1000 and above) and item codes.
  void hours_entry(const DailyEntryRecord& entry);
  void material_entry(const DailyEntryRecord& entry);
  // The part's totals, after its last group's subtotal.
  void end_part();

  // The end of a report of one part: printer_form_feed, printer_normal_a and printer_normal_b,
  // and the printer back to 80 columns.
  void finish_one_part();
  // The end of a report of all parts: the summary by cost centre (kind C), the totals of all
  // parts, and the page and printer texts to end it.
  void finish_all_parts();

  // The counted lines of the current page.
  double lines() const { return page().lines(); }
  // printer_form_feed, printer_normal_a and printer_normal_b on the current line.
  void send_report_end();

 private:
  bool detail() const { return kind_ == ReportKind::kDetail; }
  bool summary_by_cost_center() const { return all_parts_ && kind_ == ReportKind::kCostCenterTotals; }
  PagedReport& page() { return summary_ ? *summary_ : detail_; }
  const PagedReport& page() const { return summary_ ? *summary_ : detail_; }

  void print_page_header(PagedReport& out);
  void print_summary_heading(PagedReport& out);
  void send_report_start();
  void open_group_at_first_entry();
  void close_group();
  // The employee, the quantity when above 0, and whether the entry is charged.
  void print_entry_columns(const DailyEntryRecord& entry, std::string_view quantity_pattern);
  void print_total_line(std::string_view label, int label_column, const ActivityTotals& totals, int base);
  // A rule of 120 "=" from column 10, the chargeable and non-chargeable lines of the totals,
  // a rule of 130 "="; 4 lines counted.
  void print_totals_block(std::string_view chargeable, std::string_view non_chargeable, int label_column,
                          const ActivityTotals& totals);
  void print_cost_center_summary();
  void print_all_parts_totals();

  Printer& printer_;
  const ActivityNames& names_;
  ReportKind kind_;
  bool all_parts_;
  PagedReport detail_;
  std::optional<PagedReport> summary_;  // once the summary by cost centre has begun
  bool header_printed_ = false;         // the page count of the report: 0 until the first header
  ReportedPart part_;
  int next_group_ = 0;         // the group whose first entry is awaited
  bool group_open_ = false;
  int open_group_ = 0;         // the group whose entries were reported last
  ActivityTotals group_totals_;
  ActivityTotals part_totals_;
  ActivityTotals all_parts_totals_;
  std::array<ActivityTotals, activity_center::kLast + 1> summary_totals_{};  // by cost centre 0-50
};

}  // namespace shop::miranok
