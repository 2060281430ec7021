/*
 * Asks for a job number and loads the matching part into the session, or ends the program on ESC.
 * The result of job_prompt tells the caller whether session.part now holds a loaded part.
 */
#include "jobs/korvine/job_prompt.h"

#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/forms/prompt_line.h"
#include "common/frame/error_trap.h"
#include "common/frame/screen_title.h"
#include "common/printer/printer.h"
#include "common/reports/paged_report.h"
#include "jobs/korvine/korvine_steps.h"

namespace shop::korvine {

namespace {
constexpr int kJobNumberWidth = 8;
}  // namespace

void leave_costing(const Session& session) {
  set_step(step::kLeave);
  if (session.print_results) {
    print_unless_abandoned([] { printer().send_control(common_block().printer_form_feed()); });
  }
  hand_over_to_menu();
}

bool job_prompt(Session& session) {
  // Cleared before the question, so a number that is not found leaves no figures of the previous
  // part behind.
  clear_cost_tables(session.part, session.quantities);
  show_screen_title();
  const FieldEntry entry = forms::ask({"ENTER JOB NUMBER FOR COSTING, <ESC>=Exit-->", 10, 1}, kJobNumberWidth);
  // leave_costing does not return, so the text is read as a job number only when ESC was not
  // pressed.
  if (forms::escaped(entry)) leave_costing(session);
  const JobPartKey key = key_from_typed_job_number(entry.text);
  const JobPartEntry* found = find_job_part(session.job_index, key);
  if (!found) return false;
  set_step(step::kLoadJob);
  session.part = load_job_block(*session.job_file, found->header_record, key);
  return true;
}

}  // namespace shop::korvine
