/*
 * Draws the fixed heading above a costing screen from the part it is given, starting with the
 * screen title, and leaves the part unchanged.
 */
#include "jobs/korvine/job_header.h"

#include <string>

#include "common/console/console.h"
#include "common/format/free_format.h"
#include "common/frame/screen_title.h"

namespace shop::korvine {

namespace {
constexpr std::size_t kDescriptionShown = 15;
}  // namespace

void show_job_header(const CostingPart& part) {
  show_screen_title();
  Screen& screen = console().screen();
  screen.print_at(4, 1, "JOB NUMBER: " + free_format(part.key.shown()));
  screen.print_at(4, 40, "*");
  screen.print_at(5, 1, "CUSTOMER: " + part.customer_name);
  screen.print_at(5, 40, "*");
  // substr stops at the end of a shorter description, so an empty one is fine.
  screen.print_at(5, 42, "JOB DESCRIPTION: " + part.job_description.substr(0, kDescriptionShown));
  screen.print_at(5, 79, "*");
  screen.print_at(6, 1, std::string(79, '-'));
}

}  // namespace shop::korvine
