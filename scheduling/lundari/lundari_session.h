#pragma once
// What the maintenance schedule keeps from its start to its hand-over: the cost-centre names,
// "MTNC.EST" (open for reading and writing, writing denied to others), and the repair being
// edited with its values, which only a save writes.
#include "common/records/record_file.h"
#include "jobs/cost_centers/cost_center_names.h"
#include "scheduling/lundari/maintenance_record.h"

namespace shop::lundari {

struct Session {
  CostCenterNames names;
  RecordFile* file = nullptr;
  int cost_center = 1;
  int repair = 1;
  MaintenanceSchedule values;

  const std::string& cost_center_name() const { return names.name(cost_center); }
  // Reads the repair's record into the values.
  void read_repair();
};

// The program's start after the suite's opening: every file closed, "NOW READING FILES, PLEASE
// BE PATIENT" on a cleared screen while the cost-centre names are read (tables opened as shared
// reads: a missing one fails with error 53), then "MTNC.EST" opened and, when empty,
// initialised.
void start_lundari(Session& session);

}  // namespace shop::lundari
