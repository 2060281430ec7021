/*
 * Prints two lines for each entry the posting handed back, in the order it met them, naming the
 * cost centre and the job.
 */
#include "jobs/korvine/unable_to_post.h"

#include <string>

#include "common/format/free_format.h"
#include "common/printer/printer.h"

namespace shop::korvine {

void print_unable_to_post(Printer& printer, JobPartKey key, std::span<const UnableToPost> unable) {
  // Nothing is merged: three entries of one cost centre print three pairs of lines.
  for (const UnableToPost& u : unable) {
    const char* what = u.what == UnableToPost::What::kHours ? " UNABLE TO POST HOURS. JOB="
                                                            : " UNABLE TO POST MATERIALS. JOB=";
    printer.print("COST CENTER: " + free_format(static_cast<double>(u.cost_center)) + what +
                  free_format(static_cast<double>(key.job_number())));
    printer.new_line();
    if (key.part_index() != 0) printer.print("PART: " + free_format(key.part_index()));
    printer.new_line();
  }
}

}  // namespace shop::korvine
