#pragma once
// What the job activity report keeps from its start to its hand-over: the names it prints, the
// index of the job file's parts, the daily entries, the job file (open on handle 1) and the
// daily entries (handle 2) for the whole run, and the report chosen at the main screen.
#include <optional>
#include <vector>

#include "common/records/job_part_key.h"
#include "common/records/record_file.h"
#include "jobs/miranok/activity_names.h"
#include "jobs/miranok/activity_report.h"
#include "jobs/miranok/activity_walk.h"

namespace shop::miranok {

struct Session {
  ActivityNames names;
  // Every group of the job file that is not empty, in file order, with the key every program
  // gives it (job_part_key.h): the part index is counted against the group before it, so the
  // job costing, which leaves billed parts out of its own index, names a part alike.
  std::vector<JobPartEntry> job_index;
  EntriesByPart entries{{}};
  RecordFile* job_file = nullptr;

  // The report the main screen asks for.
  bool all_parts = false;
  JobPartKey selected;
  ReportKind kind = ReportKind::kDetail;
  std::optional<ActivityReport> report;  // the one being printed, or the last one
};

// The program's start after the suite's opening, in the shop's order: all files closed; the
// names (every table opened for update and closed); the employee list from "EMPFILE.EST",
// whose slot count goes into work_counter, and without an employee "NO EMPLOYEES IN FILE" and
// the hand-over to "COST"; the job-file disk prompt unless no_swap_flag is "Y" or data_path is
// empty; "JBFILE.EST" of data_path opened on handle 1 (update) and indexed; "MHJOB.EST" opened
// on handle 2 (update) and its entries read (N taken once, held to the records the file holds).
void start_activity_report(Session& session);

// The groups of the job file that the report indexes: all but the empty ones.
bool indexed_status(char status);
// The parts a report of all parts takes: "*", "H", "B" and "S".
bool reported_in_all_parts(char status);

}  // namespace shop::miranok
