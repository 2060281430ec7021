/*
 * Ties the screens of the actual-hours run together: each screen function does its work on the
 * shared Session and returns the Place to show next. The job prompt fills session.job, and the
 * completion screen relies on it being loaded. Every completion choice leads back to the job
 * prompt, and the run ends from there.
 */
#include "jobs/actual/actual_program.h"

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/frame/error_trap.h"
#include "common/printer/printer.h"
#include "common/reports/paged_report.h"
#include "jobs/actual/actual_steps.h"
#include "jobs/actual/completion_menu.h"
#include "jobs/actual/hours_report.h"
#include "jobs/actual/hours_screens.h"
#include "jobs/actual/job_completion.h"
#include "jobs/actual/job_selection.h"

namespace shop::actual {

namespace {

constexpr ScreenRow<Session, Place> kScreens[] = {
    {Place::kJobPrompt, step::kJobPrompt, job_prompt_screen},
    {Place::kCompletionChoice, step::kCompletionMenu, completion_screen},
};

}  // namespace

const ProgramScreens<Session, Place> kProgram{ProgramId::kActual, step::kStart, start, kScreens};

// Builds a second report on the layout the hours reports use, so that it sees the line count they
// left behind. The test for lines keeps an unused printer from ejecting a blank page.
void leave_actual_hours() {
  set_step(step::kLeave);
  PageLayout layout = hours_report_layout();
  layout.page_end = PageEnd::kFormFeed;
  PagedReport report(printer(), layout);
  if (report.lines() > 0) report.end_page();
  hand_over_to_menu();
}

Place start(Session& session) {
  start_actual(session);
  return Place::kJobPrompt;
}

Place job_prompt_screen(Session& session) {
  const std::optional<float> job_number = job_number_prompt();
  // Does not return, so the number can be dereferenced below.
  if (!job_number) leave_actual_hours();
  const std::optional<std::int64_t> header =
      select_job_block(session.job_index, *session.job_file, *job_number);
  // No part was chosen: the prompt comes again and session.job keeps its earlier contents.
  if (!header) return Place::kJobPrompt;
  set_step(step::kLoadJob);
  session.job = load_job_for_hours(*session.job_file, *header);
  return Place::kCompletionChoice;
}

Place completion_screen(Session& session) {
  RecordFile& job_file = *session.job_file;
  HoursJob& job = session.job;
  switch (completion_choice_menu(job)) {
    case CompletionChoice::kBack:
      break;
    case CompletionChoice::kAssumeEstimated:
      complete_job_as_estimated(job_file, job);
      print_hours_report(job, session.names, job_file, printer());
      break;
    case CompletionChoice::kAcceptEntered:
      // Works from the record number alone; no report is printed for this choice.
      complete_job_as_entered(job_file, job.header_record);
      break;
    case CompletionChoice::kEnterHours:
      enter_actual_hours(job, session.names);
      // Also saves: enter_actual_hours is not given the job file, and the entered hours are
      // written at the start of this call.
      print_hours_report(job, session.names, job_file, printer());
      break;
  }
  return Place::kJobPrompt;
}

}  // namespace shop::actual
