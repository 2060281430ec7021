#pragma once
// The scheduler's inputs that list job parts: the sorted job list "SORTF.EST" (whose earliest
// starts the scheduler rewrites), the gang-run file "DCDGANG.EST" and its key file
// "DCDKEY.EST". Each has its count in record 1; a file of length 0 counts as empty.
#include <cstdint>
#include <vector>

#include "common/records/record_file.h"
#include "scheduling/schedule_files/schedule_records.h"

namespace shop::schedule {

// Records 2 to the count of a file with a count, each loaded through the table. A count beyond
// the records the file holds, or one that is no number, is cut to them (count_past_end is then
// set): the records past the end hold nothing but zero bytes.
template <class T>
struct CountedRecords {
  std::vector<T> records;  // records[i] is record i + 2
  bool count_past_end = false;
};

// "SORTF.EST": every job part of the list.
CountedRecords<SortedJobStep> read_sorted_job_steps(RecordFile& file);

// Writes the earliest start (bytes 16-27) of every job part back, records 2 on; every other
// byte keeps what the file holds.
void save_earliest_starts(RecordFile& file, const std::vector<SortedJobStep>& steps);

// "DCDGANG.EST": every gang run.
CountedRecords<GangRun> read_gang_runs(RecordFile& file);

// The files as the programs outside write them, for the demo shop and the tests: the count in
// record 1, then every record from record 2 (bytes the layouts leave to their writer are zero).
void write_sorted_job_steps(RecordFile& file, const std::vector<SortedJobStep>& steps);
void write_gang_runs(RecordFile& file, const std::vector<GangRun>& runs);

// The count of a file with a count (0 for an empty file), held to the records it holds, as
// "DCDKEY.EST" is read.
std::int64_t read_count(const RecordFile& file);

}  // namespace shop::schedule
