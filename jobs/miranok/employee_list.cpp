/*
 * Walks the employee slots by their first records and keeps those with a positive number, while
 * the slot count still includes the skipped ones.
 */
#include "jobs/miranok/employee_list.h"

#include <algorithm>

#include "common/records/file_names.h"
#include "common/records/record_file.h"
#include "jobs/miranok/activity_tables.h"

namespace shop::miranok {

EmployeeList load_employee_list(std::string_view table_path) {
  namespace t = activity_tables;
  RecordFile file;
  file.open(join_path(table_path, t::kEmployeeFile), t::kEmployeeRecordLength, OpenKind::Update);
  // Slot i is held when its first record, 6i - 4, lies in the file.
  const std::int64_t held = (file.record_count_from_length() + 4) / t::kRecordsPerEmployee;
  EmployeeList list;
  // With 13 records, slot 2 starts at record 8 and slot 3 would start at 14, so the walk stops at
  // 2.
  list.slots = std::min(file.held_header_count(), held);
  for (std::int64_t i = 1; i <= list.slots; ++i) {
    file.read(t::employee_record(i));
    const float number = file.get(t::kEmployeeNumber);
    if (number > 0) list.employees.push_back({number, file.get(t::kEmployeeName)});
  }
  file.close();
  return list;
}

}  // namespace shop::miranok
