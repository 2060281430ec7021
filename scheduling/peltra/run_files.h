#pragma once
// The scheduling run and its files: its inputs read from today's availability file, the job
// file, the sorted job list and the gang-run file; what a pass leaves written back; and the
// distribution of a finished schedule into the cost-centre and day lists.
#include <string>
#include <string_view>

#include "common/records/record_file.h"
#include "scheduling/peltra/schedule_run.h"
#include "scheduling/schedule_files/schedule_entry_file.h"

namespace shop::peltra {

struct RunSources {
  RecordFile& availability;  // today's "AV" + yymmdd + ".EST", holding every bucket
  RecordFile& job_file;      // "JBFILE.EST"
  RecordFile& sorted_jobs;   // "SORTF.EST"
  RecordFile& gang_runs;     // "DCDGANG.EST"
};

// Everything a run needs. A job part of the sorted list whose header record number is no job
// group of the job file (not a whole number, outside 2 to the job file's count, or between two
// groups) is not scheduled, and a slot whose press or bindery operation number is none of the
// shop's has its hours left out; the run's notes say so.
RunInputs load_run_inputs(const RunSources& sources, const CostCenterOrder& order, int today);

// What a pass leaves in the files: the bookings in the availability file, the earliest starts
// in "SORTF.EST" and the pass's pieces in the schedule file, whose header then counts them.
void save_pass(const ScheduleRun& run, RecordFile& availability, RecordFile& sorted_jobs,
               schedule::ScheduleEntryFile& schedule_file);

// distribute_schedule: the schedule's entries appended, in order, to the list of their cost
// centre ("CC" + n + ".EST", n = 1 to 45, every list opened and its header rewritten) and to
// the day lists of the first two buckets (the bucket dates of cost centre 1), those entries
// whose bucket date is the list's. A bucket date that names no day list gives none.
void distribute_schedule(const ScheduleRun& run, std::string_view table_path);

}  // namespace shop::peltra
