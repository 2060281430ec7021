#pragma once
// show_job_heading: the three rows over the completion-choice menu and the hours screens.
#include "jobs/actual/hours_job.h"

namespace shop::actual {

// Clears the screen; row 1 "CUSTOMER: " and the name, from column 40 "CODE: " and the code;
// row 2 "JOB NUMBER: ", the job number in free form, "  DESCRIPTION: ", the description, from
// column 60 "DUE DATE: " and the due date; row 3 79 "-".
void show_job_heading(const HoursJob& job);

}  // namespace shop::actual
