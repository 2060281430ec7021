#pragma once
// What the actual-hours program keeps from its start to its hand-over: the job index, the
// cost-centre names, the job file (open on handle 1 as an update) and the job part chosen at the
// job prompt.
#include <vector>

#include "common/records/record_file.h"
#include "jobs/actual/hours_job.h"
#include "jobs/actual/job_index.h"
#include "jobs/cost_centers/cost_center_names.h"

namespace shop::actual {

struct Session {
  std::vector<JobIndexEntry> job_index;
  CostCenterNames names;
  RecordFile* job_file = nullptr;
  HoursJob job;
};

// The program's start after the suite's opening: opens "JBFILE.EST" in data_path (record
// length 220, update), builds and sorts the job index and closes the file; reads the finishing
// order and the cost-centre names (tables opened as updates); sets "LPT1:" to 132 columns;
// opens the job file again on handle 1 for the rest of the run.
void start_actual(Session& session);

// The job file's full name in data_path.
std::string job_file_name();

}  // namespace shop::actual
