#pragma once
// The job header lines of the costing screens (the post prompt and the billing screen): the
// screen title, then
//   row 4  "JOB NUMBER: " and key / 10 in free format, "*" at column 40
//   row 5  "CUSTOMER: " and the customer's name, "*" at column 40, "JOB DESCRIPTION: " at
//          column 42 with the first 15 characters of the description, "*" at column 79
//   row 6  79 hyphens
#include "jobs/korvine/costing_tables.h"

namespace shop::korvine {

void show_job_header(const CostingPart& part);

}  // namespace shop::korvine
