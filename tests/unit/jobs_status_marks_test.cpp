// The job status report's marks of a job part, read from its records, and which parts each
// report selects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobs/cost_centers/finishing_order.h"
#include "jobs/deskora/report_selection.h"
#include "jobs/deskora/status_marks.h"
#include "jobs/deskora/status_part.h"
#include "tests/unit/jobs_test_files.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::deskora {
namespace {

using testing::slot_hours;

// With this order each column shows its own cost centre, so the tests can name columns directly.
ColumnOrder identity_order() { return build_column_order(FinishingOrder::identity()); }

// The marks as a text of 45 characters, column 1 first.
std::string marks_text(const StatusMarks& marks) { return std::string(marks.begin() + 1, marks.end()); }

// Marks text with the given columns set, the others blank.
std::string marks_with(std::vector<std::pair<int, char>> set) {
  std::string text(kReportColumns, ' ');
  // Columns count from 1 and text positions from 0. Marks_text makes the same shift by skipping
  // element 0 of the marks.
  for (const auto& [column, mark] : set) text[column - 1] = mark;
  return text;
}

// Slots gives the hours by their index in part.hours, while operations lists the bindery slots
// from slot 1 on. Marks names the columns expected to be filled; the rest must be blank.
struct MarkCase {
  std::string what;
  std::vector<std::pair<int, SlotHours>> slots;
  int first_press = 0;
  int second_press = 0;
  std::vector<int> operations;
  std::vector<std::pair<int, char>> marks;
};

// A slot with an estimate marks its column: F if the S.T. estimate is negative, otherwise %. Hours
// worked without an estimate leave it blank. Press p has column 11 + p and operation n column 21 +
// n, so operations 2 and 24 mark columns 23 and 45.
TEST(JobStatusMarks, EachCaseOfAPartsHours) {
  // Where two slots share a column the rules differ. Plates with step and repeat, or one press
  // used twice, show F only when both are final. Bindery slots are not combined: the later one
  // with an estimate decides, so slot 14 open and slot 25 final, both operation 7, give F in
  // column 28.
  const MarkCase cases[] = {
      {"estimates, nothing worked", {{1, slot_hours(4, 1, 0, 0)}}, 0, 0, {}, {{1, '%'}}},
      {"made final on the hours screens", {{1, slot_hours(-4, -1, 4, 1)}}, 0, 0, {}, {{1, 'F'}}},
      // The completion choices negate only the S.T. estimate: final, whatever the O.T.
      {"completed with O.T. above the S.T.", {{2, slot_hours(-2, 3, 2, 3)}}, 0, 0, {}, {{2, 'F'}}},
      {"completed", {{2, slot_hours(-4, 1, 4, 0)}}, 0, 0, {}, {{2, 'F'}}},
      {"O.T. estimate alone", {{3, slot_hours(0, 1.5f, 0, 0)}}, 0, 0, {}, {{3, '%'}}},
      {"hours worked without estimate", {{3, slot_hours(0, 0, 2, 1)}}, 0, 0, {}, {}},
      {"step and repeat counts with plates", {{29, slot_hours(2, 0, 0, 0)}}, 0, 0, {}, {{11, '%'}}},
      {"plates final, step and repeat open", {{11, slot_hours(-3, 0, 3, 0)}, {29, slot_hours(2, 0, 0, 0)}}, 0, 0, {},
       {{11, '%'}}},
      {"plates and step and repeat final", {{11, slot_hours(-3, 0, 3, 0)}, {29, slot_hours(-2, 0, 2, 0)}}, 0, 0, {},
       {{11, 'F'}}},
      {"one press twice: both slots", {{12, slot_hours(-2, 0, 2, 0)}, {13, slot_hours(1, 0, 0, 0)}}, 5, 5, {},
       {{16, '%'}}},
      {"one press twice, both final", {{12, slot_hours(-2, 0, 2, 0)}, {13, slot_hours(-1, 0, 1, 0)}}, 5, 5, {},
       {{16, 'F'}}},
      {"a first press alone", {{12, slot_hours(2, 0, 0, 0)}, {13, slot_hours(-1, 0, 0, 0)}}, 5, 0, {}, {{16, '%'}}},
      {"two presses", {{12, slot_hours(2, 0, 0, 0)}, {13, slot_hours(-1, 0, 1, 0)}}, 1, 10, {}, {{12, '%'}, {21, 'F'}}},
      {"a press number out of range is none", {{12, slot_hours(2, 0, 0, 0)}, {13, slot_hours(1, 0, 0, 0)}}, 11, 3,
       {}, {{14, '%'}}},
      {"both presses out of range", {{12, slot_hours(2, 0, 0, 0)}, {13, slot_hours(1, 0, 0, 0)}}, 12, 12, {}, {}},
      {"bindery slots in their operations' columns",
       {{14, slot_hours(1, 0, 0, 0)}, {16, slot_hours(-1, 0, 1, 0)}}, 0, 0, {2, 0, 24}, {{23, '%'}, {45, 'F'}}},
      {"an operation number out of range is none", {{14, slot_hours(1, 0, 0, 0)}, {15, slot_hours(1, 0, 0, 0)}}, 0,
       0, {25, -1}, {}},
      {"the later slot of one operation decides", {{14, slot_hours(1, 0, 0, 0)}, {25, slot_hours(-1, 0, 1, 0)}}, 0,
       0, {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, {{28, 'F'}}},
      {"a later slot without estimates leaves the mark", {{14, slot_hours(1, 0, 0, 0)}}, 0, 0, {7, 7}, {{28, '%'}}},
      {"no estimates at all", {}, 3, 4, {1, 2}, {}},
  };
  for (const MarkCase& c : cases) {
    StatusPart part;
    // Slots not named by the case keep their default hours, which count as no estimate.
    for (const auto& [slot, hours] : c.slots) part.hours[slot] = hours;
    part.cost_centers.first_press = c.first_press;
    part.cost_centers.second_press = c.second_press;
    // The list starts at 0 and the bindery slots at 1. A list shorter than 12 leaves the remaining
    // slots free.
    for (std::size_t b = 0; b < c.operations.size(); ++b) part.cost_centers.operation[b + 1] = c.operations[b];
    EXPECT_EQ(marks_text(compute_status_marks(part, identity_order())), marks_with(c.marks)) << c.what;
  }
}

TEST(JobStatusMarks, ABinderyMarkStandsUnderItsOperationsNameWhateverTheFinishingOrder) {
  StatusPart part;
  part.cost_centers.operation[1] = 7;
  part.cost_centers.operation[2] = 3;
  part.cost_centers.operation[3] = 1;
  // Slots 14, 15 and 16 are bindery slots 1 to 3, so operation 7 is open, 3 is final and 1 is
  // open.
  part.hours[14] = slot_hours(1, 0, 0, 0);
  part.hours[15] = slot_hours(-1, 0, 1, 0);
  part.hours[16] = slot_hours(2, 0, 0, 0);

  // Operation 7 at position 2: its mark is in column 23, under its name.
  FinishingOrder order = FinishingOrder::identity();
  // Operations 2 and 7 trade places. A position p stands in column 21 + p, so operation 7 moves
  // from column 28 to 23, while 3 and 1 keep columns 24 and 22.
  order.set_position(7, 2);
  order.set_position(2, 7);
  EXPECT_EQ(marks_text(compute_status_marks(part, build_column_order(order))),
            marks_with({{23, '%'}, {24, 'F'}, {22, '%'}}));

  // Operations 3 and 7 at position 5: column 26 shows 7, and 3, which no column shows, has no
  // mark. Columns whose position nobody names keep their own cost centre: operation 1 (now at
  // position 3, column 24) stands in column 22 too, and operation 7 in column 28.
  order = FinishingOrder::identity();
  // The order now has a clash at position 5 and nobody left at positions 1 and 7.
  order.set_position(3, 5);
  order.set_position(7, 5);
  order.set_position(1, 3);
  const ColumnOrder columns = build_column_order(order);
  // A column holds a cost centre number, so 28 here means operation 7, which wins position 5 from
  // operation 3. A wrong column order stops the test before the marks are compared.
  ASSERT_EQ(columns[26], 28);
  ASSERT_EQ(columns[24], 22);
  ASSERT_EQ(columns[22], 22);
  ASSERT_EQ(columns[28], 28);
  // Three slots give four marks: operation 7 shows in columns 26 and 28, operation 1 in 24 and 22,
  // and the F of operation 3 nowhere.
  EXPECT_EQ(marks_text(compute_status_marks(part, columns)),
            marks_with({{26, '%'}, {28, '%'}, {24, '%'}, {22, '%'}}));

  // An empty finishing order: every column its own cost centre.
  EXPECT_EQ(marks_text(compute_status_marks(part, build_column_order(FinishingOrder{}))),
            marks_with({{28, '%'}, {24, 'F'}, {22, '%'}}));
}

TEST(JobStatusMarks, APartIsReadFromItsHeaderBinderyAndHoursRecords) {
  testing::RecordsTempDir dir;
  testing::TestJobPart part = testing::test_job_part('B', 26087, "PROGRAM TEXT 24 PAGES");
  part.first_press = 2;
  part.second_press = 1;
  part.operations = {2, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1};  // slots 8 and 12 in record +4
  part.salesman = 7;
  part.job_class = 2;
  part.hours[11] = slot_hours(1, 0, 0, 0);
  part.hours[29] = slot_hours(0.5f, 0, 0, 0);
  // Slot 21 is bindery slot 8, operation 3, which gives the F in column 24. Slot 25 is bindery
  // slot 12, operation 1, which gives the % in column 22.
  part.hours[21] = slot_hours(-3, 0, 3, 0);
  part.hours[25] = slot_hours(1.25f, 0, 0, 0);
  // The part is written second, behind another that takes records 2 to 14, so its header is record
  // 15. Reading from there shows that the other records are found relative to the header.
  testing::write_test_job_file(dir.file("JBFILE.EST"), {testing::test_job_part('*', 1), part});
  RecordFile file;
  file.open(dir.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::SharedRead);
  const StatusPart read = load_status_part(file, 15);
  EXPECT_EQ(read.header_record, 15);
  EXPECT_EQ(read.header.job_number, 26087);
  // The text comes back at its full field width: 21 characters and 4 blanks.
  EXPECT_EQ(read.header.job_description, "PROGRAM TEXT 24 PAGES    ");
  EXPECT_EQ(read.header.job_class, 2);
  EXPECT_EQ(read.salesman, 7);
  EXPECT_EQ(read.cost_centers.first_press, 2);
  EXPECT_EQ(read.cost_centers.operation[8], 3);
  EXPECT_EQ(read.cost_centers.operation[12], 1);
  EXPECT_EQ(read.hours[29], slot_hours(0.5f, 0, 0, 0));
  // Slots 11 and 29 share the one mark in column 11. The two presses have no estimates in slots 12
  // and 13 and so no marks.
  EXPECT_EQ(marks_text(compute_status_marks(read, identity_order())), marks_with({{11, '%'}, {24, 'F'}, {22, '%'}}));
}

TEST(JobStatusSelection, EachReportSelectsItsParts) {
  StatusPart part;
  part.header.customer_code = "CORNER   ";
  part.header.job_number = 26087;
  part.header.due_date = "01/08/27";
  // Classes are stored from 0 but shown from 1, so class 2 prints as 3.
  part.header.job_class = 2;  // class C
  part.salesman = 4;

  // Customer codes are compared in padded form, as the record holds them. CORNERS must not match
  // CORNER, so a common beginning is not enough.
  const ReportSelection customer{.choice = choice::kCustomer, .customer_code = padded_customer_code("CORNER")};
  ReportSelection other_customer{.choice = choice::kCustomer, .customer_code = padded_customer_code("CORNERS")};
  ReportSelection salesman{.choice = choice::kSalesman, .salesman = 4};
  ReportSelection other_salesman{.choice = choice::kSalesman, .salesman = 5};
  // Both ends of a range belong to it, so a first and last job of 26087 select that job.
  ReportSelection jobs{.choice = choice::kJobRange, .first_job = 26087, .last_job = 26087};
  ReportSelection later_jobs{.choice = choice::kJobRange, .first_job = 26088, .last_job = 26100};
  // The ends are not swapped: 26087 lies between 26000 and 26100, yet this range selects nothing.
  ReportSelection reversed_jobs{.choice = choice::kJobRange, .first_job = 26100, .last_job = 26000};
  // Dates are compared as keys of year, month and day, so the due date 01/08/27 becomes 270108 and
  // text order is date order.
  ReportSelection dates{.choice = choice::kDueDateRange, .first_due_key = "270108", .last_due_key = "270108"};
  ReportSelection earlier_dates{.choice = choice::kDueDateRange, .first_due_key = "261201", .last_due_key = "261231"};
  ReportSelection job_class{.choice = choice::kJobClass, .job_class = 2};
  ReportSelection other_class{.choice = choice::kJobClass, .job_class = 0};
  const struct {
    const char* what;
    ReportSelection selection;
    bool selected;
  } cases[] = {
      {"all jobs", ReportSelection{.choice = choice::kAllByJobClass}, true},
      {"its customer", customer, true},
      {"another customer", other_customer, false},
      {"its salesman", salesman, true},
      {"another salesman", other_salesman, false},
      {"a range of one job", jobs, true},
      {"later jobs", later_jobs, false},
      {"a first job above the last", reversed_jobs, false},
      {"a range of one day", dates, true},
      {"earlier dates", earlier_dates, false},
      {"its class", job_class, true},
      {"another class", other_class, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.selection.selects(part), c.selected) << c.what;
}

// Headings turn stored values back into what a reader expects: key 880101 becomes 01/01/88 and
// class 2 becomes 3. Numbers are printed with a blank on either side.
TEST(JobStatusSelection, TheHeadingOfEachReport) {
  const struct {
    ReportSelection selection;
    std::string heading;
    int position;
  } cases[] = {
      {{.choice = 1}, "ALL JOBS - BY CUSTOMER", 35},
      {{.choice = 5}, "ALL JOBS - BY JOB CLASSIFICATION", 35},
      {{.choice = 6, .customer_code = padded_customer_code("CORNER")}, "FOR CUSTOMER CODE #: CORNER   ", 30},
      {{.choice = 7, .salesman = 12}, "FOR SALESMAN #:  12 ", 30},
      {{.choice = 8, .first_job = 26000, .last_job = 26100}, "FOR JOB #'S  26000  THROUGH  26100 ", 30},
      {{.choice = 9, .first_due_key = "880101", .last_due_key = "881231"}, "FOR DUE DATES 01/01/88 THROUGH 12/31/88",
       30},
      {{.choice = 10, .job_class = 2}, "FOR JOB CLASSIFICATION NUMBER:  3 ", 30},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.selection.heading(), c.heading);
    // Positions count from 1: a heading at 30 is printed after 29 blanks. Reports on all jobs use
    // 35 and those limited to a value or range use 30.
    EXPECT_EQ(c.selection.heading_position(), c.position) << c.heading;
  }
}

}  // namespace
}  // namespace shop::deskora
