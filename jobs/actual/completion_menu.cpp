/*
 * Maps a typed character to a CompletionChoice and leaves acting on it to the caller; the job is
 * only read.
 */
#include "jobs/actual/completion_menu.h"

#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/forms/prompt_line.h"
#include "jobs/actual/actual_steps.h"
#include "jobs/actual/job_heading.h"

namespace shop::actual {

CompletionChoice completion_choice_menu(const HoursJob& job) {
  set_step(step::kCompletionMenu);
  Screen& screen = console().screen();
  for (;;) {
    // Heading and choices are drawn inside the loop, so a refused entry brings the whole menu
    // back.
    show_job_heading(job);
    screen.print_at(5, 1, "1. JOB COMPLETE - Assume Actual = Estimated Hours ");
    screen.print_at(6, 1, "2. JOB COMPLETE - Accept Actual Hours as Entered");
    screen.print_at(7, 1, "3. ENTER ACTUAL HOURS");
    const FieldEntry entry = forms::ask({"Enter Choice, <ESC>=Exit-->", 20, 20}, 1);
    if (forms::escaped(entry)) return CompletionChoice::kBack;
    // The entry is compared as text, not as a number: an empty entry matches nothing and goes
    // round again.
    if (entry.text == "1") return CompletionChoice::kAssumeEstimated;
    if (entry.text == "2") return CompletionChoice::kAcceptEntered;
    if (entry.text == "3") return CompletionChoice::kEnterHours;
  }
}

}  // namespace shop::actual
