#pragma once
// The job costing program KORVINE: for one job part at a time, the posting of its daily
// entries into its costing lines, then its billing. Its screens: the print question and the
// index of the job parts at start, the job prompt, the post prompt of the chosen part, and the
// billing of the posted part, after which the job prompt comes again, until ESC at the job
// prompt hands over to "COST".
#include "common/runner/screen_runner.h"
#include "jobs/korvine/korvine_session.h"

namespace shop::korvine {

enum class Place { kJobPrompt, kPostPrompt, kBilling };

Place start(Session& session);
Place job_prompt_screen(Session& session);
Place post_prompt_screen(Session& session);
Place billing_screen(Session& session);

extern const ProgramScreens<Session, Place> kProgram;

}  // namespace shop::korvine
