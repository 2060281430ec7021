/*
 * Keeps asking for a due date until the job's due day is no longer before today, redrawing the
 * screen from the header record on each round and storing the accepted date there. Drawing and
 * storing share the job file's one record buffer, so each reads the header record before using it.
 */
#include "scheduling/peltra/due_date_review.h"

#include <optional>
#include <string>

#include "common/console/console.h"
#include "common/forms/echo_line.h"
#include "common/format/free_format.h"
#include "common/records/job_file_record.h"
#include "scheduling/schedule_files/calendar.h"

namespace shop::peltra {

namespace {

// The screen of the review, up to the prompt; the cursor after it.
void show_review(RecordFile& job_file, std::int64_t header_record) {
  job_file.read(header_record);
  Screen& screen = console().screen();
  screen.clear();
  screen.print_at(10, 10, "CUSTOMER: " + job_file.get(job_header::kCustomerName));
  screen.print_at(10, 50, "JOB NUMBER: " + free_format(job_file.get(job_header::kJobNumber)));
  screen.print_at(12, 10, "HAS A DUE DATE OF: " + job_file.get(job_header::kDueDate));
  screen.print_at(20, 20, "ENTER NEW DUE DATE FOR JOB (MM/DD/YY)---->");
}

}  // namespace

// A due_day of today or later skips the loop: nothing is shown or written, and the same day comes
// back.
int review_due_date(RecordFile& job_file, std::int64_t header_record, int due_day, int today) {
  while (due_day < today) {
    show_review(job_file, header_record);
    const std::string line = forms::read_echo_line(Screen::kCols);
    const std::optional<CalendarDate> date = schedule::parse_due_date(line);
    if (!date || schedule::day_number(*date) < today) continue;
    job_file.read(header_record);
    job_file.set(job_header::kDueDate, line);
    job_file.write(header_record);
    due_day = schedule::day_number(*date);
  }
  return due_day;
}

}  // namespace shop::peltra
