#pragma once
// The actual-hours program ACTUAL: the hours worked on a job part, per cost centre, against the
// hours of its estimate, with the hours entry report and the part's completion. Its screens:
// the job prompt (with the search of the job index and the choice among a job's parts), then
// the completion-choice menu with the hours screens, then the job prompt again, until ESC at
// the job prompt hands over to "COST".
#include "common/runner/screen_runner.h"
#include "jobs/actual/actual_session.h"

namespace shop::actual {

enum class Place { kJobPrompt, kCompletionChoice };

Place start(Session& session);
Place job_prompt_screen(Session& session);
Place completion_screen(Session& session);

// ESC at the job prompt: ends the printer's page when lines were printed on it
// (printer_form_feed, no line end; work_counter 0 again, so the next report starts a page),
// closes all files and hands over to "COST".
[[noreturn]] void leave_actual_hours();

extern const ProgramScreens<Session, Place> kProgram;

}  // namespace shop::actual
