#pragma once
// review_due_date: a job step of either pass whose job is due before today stops for a new due
// date, which is written into the job's header record.
#include <cstdint>

#include "common/records/record_file.h"

namespace shop::peltra {

// While due_day lies before today: the screen shows the job's customer, job number and due date
// and asks for a new due date. Only a real day in the form "MM/DD/YY" on or after today is
// taken; anything else asks again. The date taken goes into the due date of the header record
// (read again, the rest of it as the file holds it) and the review ends. Returns the day number
// of the due date it ends with.
int review_due_date(RecordFile& job_file, std::int64_t header_record, int due_day, int today);

}  // namespace shop::peltra
