#pragma once
// The job completion report: one block for every part billed while the results are printed, on
// the printer at 80 columns, its pages counted across all parts of the run.
//
// At the top of a page (counted 6 lines):
//                              JOB COMPLETION REPORT               (from column 30)
//                              RUN DATE: MM-DD-YYYY
//   ===============================================================================
//   DESCRIPTION                       ESTIMATED                     ACTUAL
//                           HOURS/MATLS         HOURS/MATLS         FINAL PRICE
//   ===============================================================================
// A part's block (5 lines, each counted):
//   "JOB: " and the part's key, "CUST.CODE: " at column 15 and the customer code
//   "CUSTOMER: " and the customer's name
//   "DESCR: " and the job description as stored (25 characters)
//   from column 25 the estimated hours "####.##" "/" and materials "$$######.##", from 45 the
//   actual ones, from 65 the billed price
//   79 hyphens
// After a block that brings the page above 50 lines, a form feed (character 12) and a line end
// end it.
//
// Estimated hours are the sum of |estimated straight time| over lines 1-25 and 29, actual hours
// the straight time to date over them (overtime is not counted); the materials are the sums of
// lines 1-28.
#include "common/reports/paged_report.h"
#include "jobs/korvine/costing_tables.h"

namespace shop::korvine {

PageLayout completion_report_layout();

struct CompletionFigures {
  float estimated_hours = 0;
  float actual_hours = 0;
  float estimated_materials = 0;
  float actual_materials = 0;
};

CompletionFigures completion_figures(const CostingPart& part);

// The part's block, with the page header first when the page is new and the form feed after it
// when the page is full.
void print_completion_block(PagedReport& report, const CostingPart& part, double billed_price);

}  // namespace shop::korvine
