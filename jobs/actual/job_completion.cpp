/*
 * Writes a part's hours record and closes its hours. Both completion choices change the hours
 * record first and the header's status last, so a failure that stops the hours write leaves the
 * status as it was. The two records belong to one group, and the hours record is found from the
 * header's number.
 */
#include "jobs/actual/job_completion.h"

#include <cmath>
#include <cstdlib>

#include "common/error/shop_error.h"
#include "common/records/job_file_record.h"
#include "common/records/record_table_io.h"
#include "jobs/actual/actual_steps.h"

namespace shop::actual {

namespace {

std::int64_t hours_record_number(std::int64_t header_record) {
  return group_record_number(header_record, hours_record::kRecordOffset);
}

void write_completed_status(RecordFile& job_file, std::int64_t header_record) {
  // The header has to be read here because the callers have just used the file's buffer for the
  // hours record.
  job_file.read(header_record);
  const char status = job_file.get(job_header::kStatus);
  const char completed = completed_status(status);
  // A part already at "H" or "S" needs no write.
  if (completed == status) return;
  job_file.set(job_header::kStatus, completed);
  job_file.write(header_record);
}

}  // namespace

char completed_status(char status) {
  return status == job_status::kOpenS ? job_status::kOpenS : job_status::kHoursCompleted;
}

void save_job_hours(RecordFile& job_file, const HoursJob& job) {
  set_step(step::kSaveHours);
  save_record(job_file, hours_record_number(job.header_record), kHoursSlotsTable,
              stored_hours(job.hours));
}

void complete_job_as_estimated(RecordFile& job_file, HoursJob& job) {
  set_step(step::kCompleteAsEstimated);
  HoursSlots slots;
  load_record(job_file, hours_record_number(job.header_record), kHoursSlotsTable, slots);
  // The values just read replace the stored hours in memory, so the completion starts from what
  // the file holds.
  set_stored_hours(job.hours, slots);
  for (int s : hours_record::kStoredSlots) {
    HoursTableSlot& slot = job.hours[s];
    // A part that is already final has a negative estimate, which must not become negative to-date
    // hours.
    const float estimated_straight = std::fabs(slot.stored.estimated_straight);
    const float estimated_overtime = std::fabs(slot.stored.estimated_overtime);
    // The difference has to be taken before the to-date hours are overwritten below. An estimate
    // of 12 with 9.5 to date adds 2.5; with 14 to date it adds -2.
    slot.added_straight = estimated_straight - slot.stored.to_date_straight;
    slot.added_overtime = estimated_overtime - slot.stored.to_date_overtime;
    slot.stored.to_date_straight = estimated_straight;
    slot.stored.to_date_overtime = estimated_overtime;
    // The final mark goes into the same write as the hours, so that nothing that fails
    // afterwards can leave the part completed but not final.
    slot.stored.estimated_straight = -estimated_straight;
  }
  save_job_hours(job_file, job);
  write_completed_status(job_file, job.header_record);
}

void complete_job_as_entered(RecordFile& job_file, std::int64_t header_record) {
  set_step(step::kCompleteAsEntered);
  const std::int64_t record = hours_record_number(header_record);
  job_file.read(record);
  for (int s : hours_record::kStoredSlots) {
    const Int16Field stored =
        hours_record::value_field(s, hours_record::Value::kEstimatedStraight).stored();
    // Minus the absolute value is the same however often it is applied: 1250 becomes -1250, and
    // -1250 stays.
    job_file.set(stored, -std::abs(job_file.get(stored)));
  }
  job_file.write(record);
  write_completed_status(job_file, header_record);
}

}  // namespace shop::actual
