// The job activity report's printed lines, byte for byte, on a fixture with visible printer
// control texts: the page header, the customer line, the entry lines, the subtotals, the totals
// of a part and of all parts and the summary by cost centre, for each kind of report, with one
// part and with all; the fixed order of the groups; and the paging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/printer/printer.h"
#include "common/runtime/test_runtime.h"
#include "jobs/miranok/activity_report.h"
#include "jobs/miranok/activity_walk.h"
#include "tests/support/activity_report_files.h"

namespace shop {
namespace {

using miranok::ActivityNames;
using miranok::ActivityReport;
using miranok::ReportedPart;
using miranok::ReportKind;
using testing::columns;
using testing::repeated;
using testing::right;
using testing::TestEntry;

using Columns = std::vector<std::pair<int, std::string>>;

const std::string kStart = "<I><WA><WB>";  // printer_init, printer_wide_a, printer_wide_b
const std::string kEnd = "<FF><NA><NB>";   // printer_form_feed, printer_normal_a, printer_normal_b
const int kAfterStart = 12;                // the print position after kStart
const std::string kDate = "DATE: 12-31-2026";

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

const std::string kChurch = padded("CORNERSTONE CHURCH", 20);
const std::string kBakery = padded("MAPLE LEAF BAKERY", 20);
const ReportedPart kProgramText{JobPartKey{12341}, kChurch, padded("PROGRAM TEXT 24 PAGES", 25)};
const ReportedPart kProgramCover{JobPartKey{12340}, kChurch, padded("PROGRAM COVER", 25)};
const ReportedPart kBakeryMenu{JobPartKey{56780}, kBakery, padded("BAKERY MENU", 25)};

std::string equals_rule() { return repeated('=', 130) + "\r\n"; }

std::string entry_heads() {
  return equals_rule() +
         columns({{1, "Cost Center"}, {16, "Description"}, {35, "Employee"}, {45, "Qty/Imp"}, {60, "Charge"},
                  {70, "Makeready"}, {85, "Washup"}, {100, "Run Time"}, {115, "$ Cost"}}) +
         equals_rule();
}

// The page header of a report of one part; the first page's starts with the printer texts.
std::string one_part_header(const ReportedPart& part, bool first_page) {
  const std::string title = first_page ? kStart + columns({{50, "JOB ACTIVITY REPORT"}}, kAfterStart)
                                       : "<FF>" + columns({{50, "JOB ACTIVITY REPORT"}}, 5);
  const std::string report_for = "JOB REPORT FOR: " + right("1234.1", 10) + "  " + part.job_description;
  return title + report_for + columns({{90, kDate}}, 1 + static_cast<int>(report_for.size())) + entry_heads();
}

std::string all_parts_header() {
  return kStart + columns({{50, "JOB ACTIVITY REPORT"}}, kAfterStart) + columns({{90, kDate}}) + entry_heads();
}

// Two lines of totals: makeready, washup, run time and cost of the chargeable entries, then of
// the others.
struct Totals {
  std::vector<std::string> chargeable;
  std::vector<std::string> non_chargeable;
};

std::string totals_line(Columns label, const std::vector<std::string>& figures) {
  label.push_back({70, right(figures[0], 8)});
  label.push_back({85, right(figures[1], 8)});
  label.push_back({100, right(figures[2], 8)});
  label.push_back({115, right(figures[3], 10)});
  return columns(label);
}

const std::vector<std::string> kNothing = {"0.00", "0.00", "0.00", "$0.00"};

std::string subtotal(const Totals& t, const std::string& name = "") {
  Columns chargeable = {{45, "TOTAL CHARGEABLE:"}};
  if (!name.empty()) chargeable.insert(chargeable.begin(), {5, name});
  return columns({{45, repeated('-', 85)}}) + totals_line(chargeable, t.chargeable) +
         totals_line({{45, "TOTAL NON-CHARGEABLE:"}}, t.non_chargeable) + repeated('-', 130) + "\r\n";
}

std::string part_totals(const Totals& t) {
  return columns({{10, repeated('=', 120)}}) + totals_line({{10, "TOTAL CHARGEABLE FOR JOB:"}}, t.chargeable) +
         totals_line({{10, "TOTAL NON-CHARGEABLE FOR JOB:"}}, t.non_chargeable) + equals_rule();
}

std::string all_parts_totals(const Totals& t) {
  return columns({{10, repeated('=', 120)}}) + totals_line({{1, "TOTAL ALL JOBS CHARGEABLE :"}}, t.chargeable) +
         totals_line({{1, "TOTAL ALL JOBS NON-CHARGEABLE :"}}, t.non_chargeable) + equals_rule();
}

std::string customer_line(const std::string& name) { return columns({{5, "CUSTOMER: " + name}}); }

// The entries as the daily-entry file gives them, every number a single.
std::vector<NumberedDailyEntry> numbered(const std::vector<TestEntry>& entries) {
  std::vector<NumberedDailyEntry> out;
  std::int64_t record = 2;
  for (const TestEntry& e : entries) {
    const auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    out.push_back({record++,
                   {'*', single(e.key), single(e.employee), single(e.code), single(e.quantity), single(e.straight),
                    single(e.overtime), single(e.cost)}});
  }
  return out;
}

// Entries of part 1234.1 in the order the shop booked them: a group of each kind, and two codes
// the report does not know.
const std::vector<TestEntry> kProgramTextEntries = {
    {12341, 104, 1012, 1500, 2, 1, 150},       // press 1, run time, straight time and overtime
    {12341, 101, 1001.01, 0, 1.5, 0, 57},      // typesetting, makeready
    {12341, 102, 1, 12, 0, 0, 24},             // camera 1's first item
    {12341, 104, 1012.52, 0, 0.5, 0, 20},      // press 1, washup, not chargeable
    {12341, 104, 163, 3100, 0, 0, 310.5},      // paper
    {12341, 105, 1050, 0, 9, 0, 99},           // no such cost centre
    {12341, 105, 200, 5, 0, 0, 77},            // no such item
    {12341, 101, 1001, 0, 0, 0, 0},            // typesetting, nothing worked
    {12341, 105, 160, 1, 45, 0, 45},           // extra charge
    {12341, 105, 161, 1, 185, 0, 185},         // outside work
};

class ActivityReportTest : public ::testing::Test {
 protected:
  ActivityReportTest() {
    const std::pair<int, std::string> centers[] = {
        {1, "TYPESETTING"}, {2, "LAYOUTS"}, {3, "PASTEUPS"}, {4, padded("VERTICAL CAMERA", 15)},
        {5, padded("HORIZONTAL", 15)}, {10, "STRIPPING"}, {11, "PLATES"}, {12, padded("SMALL OFFSET 11X17", 20)},
        {13, padded("2-COLOR 19X25", 20)}, {22, padded("CUTTING", 20)}, {46, "STEP & REPEAT"}, {47, "PAPER"},
        {48, "INKS"}, {49, "MISC. EXTRA CHARGES"}};
    for (const auto& [number, name] : centers) names_.cost_centers.set(number, name);
    for (int camera = 6; camera <= 9; ++camera) names_.cost_centers.set(camera, padded("CAMERA " + std::to_string(camera - 3), 15));
    for (int press = 14; press <= 21; ++press) names_.cost_centers.set(press, padded("PRESS " + std::to_string(press - 11), 20));
    names_.items[1] = "8.5x11 " + padded("FILM", 15);
    names_.items[109] = "Mask,Side 1: " + padded("GOLDENROD", 15);
    names_.items[117] = "PLATES,SIDE 1:" + padded("METAL", 15);
    names_.items[127] = padded("CYAN", 10) + " Color Ink";
    names_.items[136] = "23x29 " + padded("GOLDENROD", 15);
    names_.items[160] = "EXTRA CHARGE";
    names_.items[161] = "OUTSIDE WORK";
    names_.items[162] = "DELIVERY";
    names_.items[163] = "PAPER";
    names_.items[164] = padded("CUTTING", 20);
  }

  // Prints a report of the parts, each with its entries, on a printer of its own whose control
  // texts are visible markers, and gives what went to the printer.
  std::string print(ReportKind kind, bool all_parts,
                    const std::vector<std::pair<ReportedPart, std::vector<TestEntry>>>& parts) {
    TestRuntime rt;
    CommonBlock& block = common_block();
    block.set_text(slot::kPrinterInit, "<I>");
    block.set_text(slot::kPrinterWideA, "<WA>");
    block.set_text(slot::kPrinterWideB, "<WB>");
    block.set_text(slot::kPrinterFormFeed, "<FF>");
    block.set_text(slot::kPrinterNormalA, "<NA>");
    block.set_text(slot::kPrinterNormalB, "<NB>");
    ActivityReport report(printer(), names_, kind, all_parts);
    for (const auto& [part, entries] : parts) miranok::report_part(report, part, numbered(entries));
    if (all_parts) {
      report.finish_all_parts();
    } else {
      report.finish_one_part();
    }
    printer().close();
    return rt.printed();
  }

  ActivityNames names_;
};

TEST_F(ActivityReportTest, DetailOfOnePart) {
  const std::string expected =
      one_part_header(kProgramText, true) + customer_line(kChurch) +
      columns({{1, "TYPESETTING"}, {16, "HOURS WORKED"}, {35, " 101 "}, {60, "YES"}, {70, "    1.50 ST"},
               {115, "   $57.00"}}) +
      // Nothing worked: one line with the cost.
      columns({{16, "HOURS WORKED"}, {35, " 101 "}, {60, "YES"}, {115, "    $0.00"}}) +
      subtotal({{"1.50", "0.00", "0.00", "$57.00"}, kNothing}) +
      columns({{1, "VERTICAL CAMERA"}, {16, "8.5x11 FILM       "}, {35, " 102 "}, {45, "     12.00"}, {60, "YES"},
               {115, "   $24.00"}}) +
      subtotal({{"0.00", "0.00", "0.00", "$24.00"}, kNothing}) +
      // Straight time and overtime on two lines, the cost on the second.
      columns({{1, "SMALL OFFSET 11"}, {16, "HOURS WORKED"}, {35, " 104 "}, {45, "   1500"}, {60, "YES"},
               {100, "    2.00 ST"}}) +
      columns({{100, "    1.00 OT"}, {115, "  $150.00"}}) +
      columns({{16, "HOURS WORKED"}, {35, " 104 "}, {60, "NO"}, {85, "    0.50 ST"}, {115, "   $20.00"}}) +
      subtotal({{"0.00", "0.00", "3.00", "$150.00"}, {"0.00", "0.50", "0.00", "$20.00"}}) +
      columns({{1, "PAPER"}, {16, "PAPER"}, {35, " 104 "}, {45, "   3100.00"}, {60, "YES"}, {115, "  $310.50"}}) +
      subtotal({{"0.00", "0.00", "0.00", "$310.50"}, kNothing}) +
      // Each of the extra-charge items is a group of its own.
      columns({{1, "MISC. EXTRA CHA"}, {16, "EXTRA CHARGE"}, {35, " 105 "}, {45, "      1.00"}, {60, "YES"},
               {115, "   $45.00"}}) +
      subtotal({{"0.00", "0.00", "0.00", "$45.00"}, kNothing}) +
      columns({{1, "MISC. EXTRA CHA"}, {16, "OUTSIDE WORK"}, {35, " 105 "}, {45, "      1.00"}, {60, "YES"},
               {115, "  $185.00"}}) +
      subtotal({{"0.00", "0.00", "0.00", "$185.00"}, kNothing}) +
      part_totals({{"1.50", "0.00", "3.00", "$771.50"}, {"0.00", "0.50", "0.00", "$20.00"}}) + kEnd;
  EXPECT_EQ(print(ReportKind::kDetail, false, {{kProgramText, kProgramTextEntries}}), expected);
}

TEST_F(ActivityReportTest, SummaryTotalsOfOnePart) {
  const std::string expected =
      one_part_header(kProgramText, true) + customer_line(kChurch) +
      part_totals({{"1.50", "0.00", "3.00", "$771.50"}, {"0.00", "0.50", "0.00", "$20.00"}}) + kEnd;
  EXPECT_EQ(print(ReportKind::kSummaryTotals, false, {{kProgramText, kProgramTextEntries}}), expected);
}

TEST_F(ActivityReportTest, CostCentreTotalsOfOnePartNameEachGroup) {
  const std::string expected =
      one_part_header(kProgramText, true) + customer_line(kChurch) +
      subtotal({{"1.50", "0.00", "0.00", "$57.00"}, kNothing}, "TYPESETTING") +
      subtotal({{"0.00", "0.00", "0.00", "$24.00"}, kNothing}, "VERTICAL CAMERA") +
      subtotal({{"0.00", "0.00", "3.00", "$150.00"}, {"0.00", "0.50", "0.00", "$20.00"}},
               padded("SMALL OFFSET 11X17", 20)) +
      subtotal({{"0.00", "0.00", "0.00", "$310.50"}, kNothing}, "PAPER") +
      subtotal({{"0.00", "0.00", "0.00", "$45.00"}, kNothing}, "MISC. EXTRA CHARGES") +
      subtotal({{"0.00", "0.00", "0.00", "$185.00"}, kNothing}, "MISC. EXTRA CHARGES") +
      part_totals({{"1.50", "0.00", "3.00", "$771.50"}, {"0.00", "0.50", "0.00", "$20.00"}}) + kEnd;
  EXPECT_EQ(print(ReportKind::kCostCenterTotals, false, {{kProgramText, kProgramTextEntries}}), expected);
}

// Two parts of a report of all parts: the cover (typesetting, step and repeat) and the bakery
// menu (typesetting that is not charged, press 1).
const std::vector<TestEntry> kCoverEntries = {
    {12340, 101, 1001, 0, 2, 0, 76},
    {12340, 103, 1046, 0, 0.5, 0, 21},
};
const std::vector<TestEntry> kMenuEntries = {
    {56780, 104, 1012, 2500, 1.25, 0.75, 168.75},
    {56780, 101, 1001.5, 0, 1, 0, 38},
};
const Totals kCoverTotals{{"0.00", "0.00", "2.50", "$97.00"}, kNothing};
const Totals kMenuTotals{{"0.00", "0.00", "2.00", "$168.75"}, {"0.00", "0.00", "1.00", "$38.00"}};
const Totals kAllTotals{{"0.00", "0.00", "4.50", "$265.75"}, {"0.00", "0.00", "1.00", "$38.00"}};

std::string all_parts_customer_line(const std::string& name, const std::string& job) {
  return columns({{5, "CUSTOMER: " + name}, {50, "JOB: " + right(job, 9)}});
}

TEST_F(ActivityReportTest, AllPartsOfEachKind) {
  const std::string cover_line = all_parts_customer_line(kChurch, "1234.0");
  const std::string menu_line = all_parts_customer_line(kBakery, "5678.0");
  struct Case {
    ReportKind kind;
    std::string expected;
  };
  const Case cases[] = {
      {ReportKind::kSummaryTotals, all_parts_header() + cover_line + part_totals(kCoverTotals) + menu_line +
                                       part_totals(kMenuTotals) + all_parts_totals(kAllTotals) + kEnd},
      {ReportKind::kDetail,
       all_parts_header() + cover_line +
           columns({{1, "TYPESETTING"}, {16, "HOURS WORKED"}, {35, " 101 "}, {60, "YES"}, {100, "    2.00 ST"},
                    {115, "   $76.00"}}) +
           subtotal({{"0.00", "0.00", "2.00", "$76.00"}, kNothing}) +
           columns({{1, "STEP & REPEAT"}, {16, "HOURS WORKED"}, {35, " 103 "}, {60, "YES"}, {100, "    0.50 ST"},
                    {115, "   $21.00"}}) +
           subtotal({{"0.00", "0.00", "0.50", "$21.00"}, kNothing}) + part_totals(kCoverTotals) + menu_line +
           columns({{1, "TYPESETTING"}, {16, "HOURS WORKED"}, {35, " 101 "}, {60, "NO"}, {100, "    1.00 ST"},
                    {115, "   $38.00"}}) +
           subtotal({kNothing, {"0.00", "0.00", "1.00", "$38.00"}}) +
           columns({{1, "SMALL OFFSET 11"}, {16, "HOURS WORKED"}, {35, " 104 "}, {45, "   2500"}, {60, "YES"},
                    {100, "    1.25 ST"}}) +
           columns({{100, "    0.75 OT"}, {115, "  $168.75"}}) +
           subtotal({{"0.00", "0.00", "2.00", "$168.75"}, kNothing}) + part_totals(kMenuTotals) +
           all_parts_totals(kAllTotals) + kEnd},
      // No part is printed: the summary lists the cost centres in number order, the press
      // before step and repeat.
      {ReportKind::kCostCenterTotals,
       kStart + "JOB REPORT - SUMMARIZED BY COST CENTER" + columns({{90, kDate}}, kAfterStart + 38) +
           equals_rule() +
           columns({{1, "Cost Center"}, {70, "Makeready"}, {85, "Washup"}, {100, "Run Time"}, {115, "$ Cost"}}) +
           equals_rule() + totals_line({{1, "TYPESETTING CHARGEABLE :"}}, {"0.00", "0.00", "2.00", "$76.00"}) +
           totals_line({{20, " NON-CHARGEABLE :"}}, {"0.00", "0.00", "1.00", "$38.00"}) + equals_rule() +
           totals_line({{1, padded("SMALL OFFSET 11X17", 20) + " CHARGEABLE :"}}, {"0.00", "0.00", "2.00", "$168.75"}) +
           totals_line({{20, " NON-CHARGEABLE :"}}, kNothing) + equals_rule() +
           totals_line({{1, "STEP & REPEAT CHARGEABLE :"}}, {"0.00", "0.00", "0.50", "$21.00"}) +
           totals_line({{20, " NON-CHARGEABLE :"}}, kNothing) + equals_rule() + all_parts_totals(kAllTotals) + kEnd},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(print(c.kind, true, {{kProgramCover, kCoverEntries}, {kBakeryMenu, kMenuEntries}}), c.expected)
        << static_cast<char>(c.kind);
  }
}

// The lines of a printout, without their line ends.
std::vector<std::string> lines_of(const std::string& printed) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = printed.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(printed.substr(start, end - start));
  }
  lines.push_back(printed.substr(start));
  return lines;
}

// The employee numbers of the entry lines, in the order they were printed.
std::vector<int> employees_printed(const std::string& printed) {
  std::vector<int> employees;
  for (const std::string& line : lines_of(printed)) {
    if (line.size() < 62 || (line.substr(59, 3) != "YES" && line.substr(59, 2) != "NO")) continue;
    employees.push_back(std::stoi(line.substr(34, 5)));
  }
  return employees;
}

std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// One entry for every group, booked in the reverse of the report's order, and within the
// stripping group an hours entry after its mask materials and masks: the report takes the
// groups in their fixed order, a group's codes in theirs and one code's entries in file order.
TEST_F(ActivityReportTest, EntriesComeOutGroupByGroupInTheFixedOrder) {
  const std::vector<TestEntry> entries = {
      {12341, 17, 162, 1, 5, 0, 5},       // delivery: the last of three groups of cost centre 49
      {12341, 16, 161, 1, 5, 0, 5},
      {12341, 15, 160, 1, 5, 0, 5},
      {12341, 14, 164, 1, 2, 0, 2},       // bindery operation 1's material, after its hours
      {12341, 13, 1022, 0, 1, 0, 30},
      {12341, 12, 127, 1, 0, 0, 9},       // inks
      {12341, 11, 163, 500, 0, 0, 50},    // paper
      {12341, 10, 1013, 0, 1, 0, 60},     // press 2 after press 1
      {12341, 9, 1012, 0, 1, 0, 60},
      {12341, 8, 1046, 0, 1, 0, 40},      // step and repeat before the presses
      {12341, 7, 117, 2, 0, 0, 8},        // plates
      {12341, 6, 1011, 0, 1, 0, 35},
      {12341, 5, 136, 2, 0, 0, 4},        // stripping: hours, masks, then mask materials
      {12341, 4, 109, 2, 0, 0, 3},
      {12341, 3, 1010, 0, 1, 0, 35},
      {12341, 21, 109, 1, 0, 0, 3},       // a second mask entry, after the first
      {12341, 2, 19, 1, 0, 0, 2},         // camera 2's first item
      {12341, 1, 1004, 0, 1, 0, 40},      // camera 1: hours, then its items
      {12341, 20, 1, 10, 0, 0, 20},
      {12341, 19, 1003, 0, 1, 0, 38},
      {12341, 18, 1002, 0, 1, 0, 38},
      {12341, 22, 1001, 0, 1, 0, 38},
  };
  const std::string printed = print(ReportKind::kDetail, false, {{kProgramText, entries}});
  EXPECT_EQ(employees_printed(printed),
            (std::vector<int>{22, 18, 19, 1, 20, 2, 3, 4, 21, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
  // Each group's subtotal in the same order, named in the report of cost-centre totals.
  std::vector<std::string> named;
  for (const std::string& line : lines_of(print(ReportKind::kCostCenterTotals, false, {{kProgramText, entries}}))) {
    if (line.find("TOTAL CHARGEABLE:") == 44) named.push_back(line.substr(4, line.find_last_not_of(' ', 43) - 3));
  }
  EXPECT_EQ(named, (std::vector<std::string>{"TYPESETTING", "LAYOUTS", "PASTEUPS", "VERTICAL CAMERA", "HORIZONTAL",
                                             "STRIPPING", "PLATES", "STEP & REPEAT", "SMALL OFFSET 11X17",
                                             "2-COLOR 19X25", "PAPER", "INKS", "CUTTING", "MISC. EXTRA CHARGES",
                                             "MISC. EXTRA CHARGES", "MISC. EXTRA CHARGES"}));
}

// A group whose entries are all 0 prints no subtotal, and a part without entries prints its
// header, its customer line and totals of 0.
TEST_F(ActivityReportTest, NothingToTotalPrintsNoSubtotal) {
  const std::string printed =
      print(ReportKind::kCostCenterTotals, false, {{kProgramText, {{12341, 101, 1001, 0, 0, 0, 0}}}});
  EXPECT_EQ(printed, one_part_header(kProgramText, true) + customer_line(kChurch) +
                         part_totals({kNothing, kNothing}) + kEnd);
}

// Past 60 counted lines the detail of a part goes on on a new page: printer_form_feed, the page
// header without the printer's start texts, and no second customer line. The header and the
// customer line count 7, an item line 1, an hours line with straight time and overtime 2.
TEST_F(ActivityReportTest, ADetailPastSixtyLinesGoesOnOnANewPage) {
  struct Case {
    const char* what;
    TestEntry entry;
    std::string line_before_break;  // the last line of the first page
    int entries_on_first_page;
    int entries;
  };
  const Case cases[] = {
      {"item lines", {12341, 7, 163, 10, 0, 0, 1},
       columns({{16, "PAPER"}, {35, " 7 "}, {45, "     10.00"}, {60, "YES"}, {115, "    $1.00"}}), 54, 60},
      {"hours lines", {12341, 7, 1012, 0, 1, 1, 1}, columns({{100, "    1.00 OT"}, {115, "    $1.00"}}), 27, 40},
  };
  for (const Case& c : cases) {
    const std::vector<TestEntry> entries(static_cast<std::size_t>(c.entries), c.entry);
    const std::string printed = print(ReportKind::kDetail, false, {{kProgramText, entries}});
    const std::size_t page_break = printed.find(c.line_before_break + "<FF>");
    ASSERT_NE(page_break, std::string::npos) << c.what << "\n" << printed;
    const std::string first_page = printed.substr(0, page_break);
    const std::string next_pages = printed.substr(page_break + c.line_before_break.size());
    EXPECT_EQ(employees_printed(first_page + c.line_before_break).size(),
              static_cast<std::size_t>(c.entries_on_first_page))
        << c.what;
    EXPECT_EQ(next_pages.substr(0, one_part_header(kProgramText, false).size()), one_part_header(kProgramText, false))
        << c.what;
    EXPECT_EQ(occurrences(next_pages, "CUSTOMER:"), 0u) << c.what;
    EXPECT_EQ(occurrences(printed, "<FF>"), 2u) << c.what << ": the page break and the report's end";
    EXPECT_EQ(occurrences(printed, kStart), 1u) << c.what;
  }
}

// In a report of all parts a part's totals that pass 60 lines end the page, and the next part
// begins on a new one. The header counts 6 and each part 5 (customer line and totals), so the
// page is full after the eleventh part.
TEST_F(ActivityReportTest, AllPartsGoOnOnANewPageAfterAFullOne) {
  std::vector<std::pair<ReportedPart, std::vector<TestEntry>>> parts;
  for (int job = 1; job <= 12; ++job) {
    const JobPartKey key = JobPartKey::of(1000 + job, 0);
    parts.push_back({{key, kChurch, padded("PART", 25)}, {{static_cast<double>(key.value), 7, 1001, 0, 1, 0, 1}}});
  }
  const std::string printed = print(ReportKind::kSummaryTotals, true, parts);
  const std::string twelfth = all_parts_customer_line(kChurch, "1012.0");
  const std::string page_end = part_totals({{"0.00", "0.00", "1.00", "$1.00"}, kNothing}) + "<FF>";
  const std::size_t break_at = printed.find(page_end);
  ASSERT_NE(break_at, std::string::npos) << printed;
  EXPECT_EQ(occurrences(printed.substr(0, break_at), "CUSTOMER:"), 11u);
  const std::string next_page = printed.substr(break_at + page_end.size());
  const std::string header = columns({{50, "JOB ACTIVITY REPORT"}}, 5) + columns({{90, kDate}}) + entry_heads();
  EXPECT_EQ(next_page.substr(0, header.size() + twelfth.size()), header + twelfth);
}

// The summary by cost centre counts 5 for its heading and 3 for each cost centre; past 50 its
// heading comes again on a new page (printer_form_feed first), without the printer's start texts.
TEST_F(ActivityReportTest, TheSummarysRepeatedHeadingStartsANewPage) {
  std::vector<TestEntry> entries;
  int employee = 1;
  for (int center : {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 46}) {
    entries.push_back({12340, static_cast<double>(employee++), 1000.0 + center, 0, 1, 0, 10});
  }
  entries.push_back({12340, 50, 163, 100, 0, 0, 10});
  entries.push_back({12340, 51, 127, 1, 0, 0, 10});
  const std::string printed = print(ReportKind::kCostCenterTotals, true, {{kProgramCover, entries}});
  const std::string heading = "JOB REPORT - SUMMARIZED BY COST CENTER";
  EXPECT_EQ(occurrences(printed, heading), 2u);
  EXPECT_EQ(occurrences(printed, kStart), 1u);
  const std::size_t again = printed.find("<FF>" + heading);
  ASSERT_NE(again, std::string::npos) << printed;
  EXPECT_EQ(occurrences(printed.substr(0, again), " CHARGEABLE :"), 16u);
  EXPECT_EQ(occurrences(printed.substr(again), " CHARGEABLE :"), 5u + 1u) << "and the all-jobs totals";
  EXPECT_EQ(printed.substr(printed.size() - kEnd.size()), kEnd);
}

}  // namespace
}  // namespace shop
