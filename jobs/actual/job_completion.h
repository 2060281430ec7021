#pragma once
// Writing a job part's hours: the save of its hours record and the two completion choices that
// close its hours in one step.
#include <cstdint>

#include "common/records/record_file.h"
#include "jobs/actual/hours_job.h"

namespace shop::actual {

// save_job_hours: stores the four values of slots 1-25 and 29 of hours_table into record +10
// as read from the file (its bytes 200-211 kept) and writes it. A value that does not fit the
// record stops with error 6 before anything is written.
void save_job_hours(RecordFile& job_file, const HoursJob& job);

// The status a completed part takes: "S" stays "S", everything else becomes "H".
char completed_status(char status);

// Choice 1, complete_job_as_estimated: reads record +10 afresh into hours_table; in every slot
// the added hours become the estimate (absolute) minus the to-date hours and the to-date hours
// become the estimate; every estimated S.T. is made negative (final); record +10 is written
// with all of that, then the header's status ("H", or "S" kept). The caller prints the report.
void complete_job_as_estimated(RecordFile& job_file, HoursJob& job);

// Choice 2, complete_job_as_entered: in record +10 every slot's estimated S.T. becomes minus
// its absolute value (the stored hundredths taken as they are, nothing else changed); then the
// header's status becomes "H" unless it is "S". No report.
void complete_job_as_entered(RecordFile& job_file, std::int64_t header_record);

}  // namespace shop::actual
