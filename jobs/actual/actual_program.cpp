#include "jobs/actual/actual_program.h"

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/frame/error_trap.h"
#include "common/printer/printer.h"
#include "jobs/actual/actual_session.h"
#include "jobs/actual/actual_steps.h"
#include "jobs/actual/completion_menu.h"
#include "jobs/actual/hours_report.h"
#include "jobs/actual/hours_screens.h"
#include "jobs/actual/job_completion.h"
#include "jobs/actual/job_selection.h"

namespace shop {

void leave_actual_hours() {
  set_step(actual_step::kLeave);
  CommonBlock& block = common_block();
  if (block.work_counter() > 0) {
    printer().send_control(block.printer_form_feed());
    // The page is ended: the next report, here or in the next program, starts a page of its
    // own with its heading, and no later visit ejects another empty page.
    block.set_number(slot::kWorkCounter, 0);
  }
  hand_over_to_menu();
}

void run_actual_hours() {
  set_step(actual_step::kStart);
  ActualSession session = start_actual();
  RecordFile& job_file = *session.job_file;
  for (;;) {
    const std::optional<float> job_number = job_number_prompt();
    if (!job_number) leave_actual_hours();
    const std::optional<std::int64_t> header = select_job_block(session.job_index, job_file, *job_number);
    if (!header) continue;
    set_step(actual_step::kLoadJob);
    HoursJob job = load_job_for_hours(job_file, *header);
    switch (completion_choice_menu(job)) {
      case CompletionChoice::kBack:
        break;
      case CompletionChoice::kAssumeEstimated:
        complete_job_as_estimated(job_file, job);
        print_hours_report(job, session.names, job_file, printer());
        break;
      case CompletionChoice::kAcceptEntered:
        complete_job_as_entered(job_file, job.header_record);
        break;
      case CompletionChoice::kEnterHours:
        enter_actual_hours(job, session.names);
        print_hours_report(job, session.names, job_file, printer());
        break;
    }
  }
}

}  // namespace shop
