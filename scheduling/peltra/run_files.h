#pragma once
// The scheduling run and its files: its inputs read from today's availability file, the job
// file, the sorted job list and the gang-run file; what a pass leaves written back; and the
// distribution of a finished schedule into the cost-centre and day lists.
#include <string>
#include <string_view>

#include "common/clock/clock.h"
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

// The files a scheduling run holds open from its start to its end, every one opened for update
// (others may read, not write), and what the run does with them between its passes.
class ScheduleRunFiles {
 public:
  enum class Opening { kOpened, kNoAvailability, kNoJobs };

  // Today's availability file and the job file "JBFILE.EST" in data_path. An availability file
  // that is missing or does not hold every bucket and cost centre is not opened (nor made):
  // kNoAvailability. A job file whose count is 0 or less: kNoJobs.
  Opening open_availability_and_jobs(std::string_view table_path, std::string_view data_path,
                                     const CalendarDate& today);
  // The gang-run file, its key file (whose count is read and not used) and the sorted job list;
  // each is made empty when missing.
  void open_job_lists();

  RunInputs load_inputs(const CostCenterOrder& order, int today);

  // recreate_schedule_file, at the start of every pass.
  void begin_pass();
  // What the pass leaves in the files (save_pass).
  void end_pass(const ScheduleRun& run);
  // The reset before a re-schedule, once the run itself is reset: the cleared bookings and
  // earliest starts written back, the schedule file closed and deleted, and every cost-centre
  // list opened (an empty one gets its header).
  void reset(const ScheduleRun& run);
  // The normal finish: distribute_schedule, all files closed, today's date in the stamp.
  void finish(const ScheduleRun& run, const CalendarDate& today);

  const std::string& availability_name() const { return availability_name_; }
  RecordFile& job_file() { return job_file_; }

 private:
  std::string table_path_;
  std::string availability_name_;
  RecordFile availability_;
  RecordFile job_file_;
  RecordFile gang_runs_;
  RecordFile gang_keys_;
  RecordFile sorted_jobs_;
  schedule::ScheduleEntryFile schedule_file_;
};

}  // namespace shop::peltra
