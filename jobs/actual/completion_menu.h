#pragma once
// completion_choice_menu: what to do with the chosen job part.
#include "jobs/actual/hours_job.h"

namespace shop::actual {

enum class CompletionChoice {
  kBack,              // ESC: back to the job prompt, nothing written
  kAssumeEstimated,   // "1. JOB COMPLETE - Assume Actual = Estimated Hours "
  kAcceptEntered,     // "2. JOB COMPLETE - Accept Actual Hours as Entered"
  kEnterHours,        // "3. ENTER ACTUAL HOURS"
};

// Shows the job heading and the three choices and takes a one-character choice; any entry
// other than ESC, "1", "2" or "3" shows the menu again.
CompletionChoice completion_choice_menu(const HoursJob& job);

}  // namespace shop::actual
