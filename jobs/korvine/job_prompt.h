#pragma once
// The job prompt of the costing program: "ENTER JOB NUMBER FOR COSTING, <ESC>=Exit-->" under
// the screen title, after the costing tables are cleared. A job number typed as 1234.1 chooses
// part index 1 of job 1234 (key_from_typed_job_number); the first part of the index with that
// key is loaded, and a number the index does not hold brings the prompt back without a message.
// ESC leaves the program.
#include "jobs/korvine/korvine_session.h"

namespace shop::korvine {

// Loads the chosen part into the session and returns true; false for a number the index does
// not hold. ESC does not return (leave_costing).
bool job_prompt(Session& session);

// ESC at the job prompt: the printer's page-end text when the results are printed, then all
// files closed and the hand-over to "COST".
[[noreturn]] void leave_costing(const Session& session);

}  // namespace shop::korvine
