/*
 * Draws the heading on a screen it clears first, so it must run before anything else is drawn;
 * draw_hours_screen calls it and then fills the rows from 4 down.
 */
#include "jobs/actual/job_heading.h"

#include <string>

#include "common/console/console.h"
#include "common/format/free_format.h"
#include "jobs/screen/screen_tab.h"

namespace shop::actual {

void show_job_heading(const HoursJob& job) {
  Screen& screen = console().screen();
  screen.clear();
  screen.locate(1, 1);
  screen.print("CUSTOMER: " + job.customer_name);
  screen_tab(screen, 40);
  screen.print("CODE: " + job.customer_code);
  screen.locate(2, 1);
  screen.print("JOB NUMBER: " + free_format(job.job_number) + "  DESCRIPTION: " + job.description);
  screen_tab(screen, 60);
  screen.print("DUE DATE: " + job.due_date);
  screen.print_at(3, 1, std::string(79, '-'));
}

}  // namespace shop::actual
