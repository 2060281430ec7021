#pragma once
// The hours a job part has still to be worked, per cost centre: its estimated hours less those
// worked to date, from the part's hours record (record +10), its presses (header) and its
// bindery operations (records +3 and +4).
#include <vector>

#include "common/records/hours_record.h"
#include "jobs/hours/part_cost_centers.h"

namespace shop::peltra {

struct CostCenterHours {
  int cost_center = 0;
  float straight = 0;
  float overtime = 0;

  friend bool operator==(const CostCenterHours&, const CostCenterHours&) = default;
};

// A slot with hours to do whose press or bindery operation number is no press or operation of
// the shop: its hours cannot be placed in any cost centre.
struct UnknownCostCenter {
  int slot = 0;
  int number = 0;  // the press or operation number as the record holds it

  friend bool operator==(const UnknownCostCenter&, const UnknownCostCenter&) = default;
};

struct JobPartHours {
  std::vector<CostCenterHours> centers;  // ascending cost centres, each with hours to do
  std::vector<UnknownCostCenter> unknown;
};

// load_job_hours. Slot 29 (step and repeat) counts with slot 11 (plates): its four values are
// added to slot 11's first. Slots 1-11 (cost centres 1-11) give the straight time still to do
// when the estimated straight time is not negative (the slot not final) and exceeds the straight
// time done, and the overtime when the estimated overtime is above 0 and exceeds the overtime
// done. Slots 12 and 13 (the first and second press + 11) and 14-25 (the bindery slots'
// operations + 21) give each positive difference estimated - done. A press or operation number
// of 0 names no cost centre. Slots that map to one cost centre add up.
JobPartHours remaining_hours(const PartCostCenters& part, const HoursSlots& slots);

}  // namespace shop::peltra
