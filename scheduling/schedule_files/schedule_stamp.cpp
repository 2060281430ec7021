/*
 * Writes one field of the schedule stamp file per call, either the cleared mark or the finish
 * date. Both go through one helper that opens the file, changes a single record and closes it, so
 * no state is kept between calls.
 */
#include "scheduling/schedule_files/schedule_stamp.h"

#include "common/records/file_names.h"
#include "common/records/record_file.h"
#include "scheduling/schedule_files/calendar.h"
#include "scheduling/schedule_files/schedule_file_names.h"
#include "scheduling/schedule_files/schedule_records.h"

namespace shop::schedule {

namespace {

template <class Field, class Value>
void set_in_stamp(std::string_view table_path, std::int64_t record, const Field& field,
                  const Value& value) {
  RecordFile file;
  file.open(join_path(table_path, kScheduleStampFile), schedule_stamp_record::kLength,
            OpenKind::Update);
  // The record is read first because the cleared mark fills only 4 of its 8 bytes.
  file.read(record);
  file.set(field, value);
  file.write(record);
  file.close();
}

}  // namespace

void write_cleared_stamp(std::string_view table_path) {
  set_in_stamp(table_path, schedule_stamp_record::kClearedRecord, schedule_stamp_record::kCleared,
               0.0);
}

void write_finish_stamp(std::string_view table_path, const CalendarDate& today) {
  // The temporary string lives until the call returns, so the view stays valid throughout.
  set_in_stamp(table_path, schedule_stamp_record::kDateRecord, schedule_stamp_record::kFinishDate,
               std::string_view(yyyymmdd(today)));
}

}  // namespace shop::schedule
