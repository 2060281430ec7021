#pragma once
// job_table: one entry per open job part of the job file ("*", "B" or "S"), built once when the
// job status report starts and sorted in place for each report order. Each entry holds what the
// report orders and selects by; the report reads the part's records again when it prints it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/record_file.h"

namespace shop::deskora {

struct JobTableEntry {
  std::string customer_code;  // 9 characters with their blanks
  std::int64_t header_record = 0;
  double job_number = 0;      // the whole-number part of the stored number
  std::string due_date_key;   // 6 characters: year, month, day
  int job_class = 0;          // 0 = class A ... 10 = class K
  int salesman = 0;

  friend bool operator==(const JobTableEntry&, const JobTableEntry&) = default;
};

// The due-date key of a "MM/DD/YY" due date: characters 7-8, 1-2 and 4-5 ("12/31/87" gives
// "871231"); a blank date gives six blanks. A date shorter than 8 characters is read as if
// padded with blanks.
std::string due_date_key(std::string_view due_date);

// load_job_table: walks the groups from record 2 in steps of 13 up to the count in record 1, and
// no further than the file's last record, and takes every group whose status is "*", "B" or
// "S", in file order, with the salesman of its record +4. The table grows as the file needs.
std::vector<JobTableEntry> load_job_table(RecordFile& job_file);

}  // namespace shop::deskora
