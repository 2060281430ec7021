/*
 * Works out the hours left slot by slot, adds them up in two arrays indexed by cost centre, and
 * lists the centres that have any. Preparation slots are their own cost centre numbers, while
 * press and bindery slots are first mapped through the part's numbers.
 */
#include "scheduling/peltra/job_hours.h"

#include <array>

#include "jobs/cost_centers/cost_center_numbering.h"

namespace shop::peltra {

namespace {

// The press or operation number behind a press or bindery slot.
int number_behind(int slot, const PartCostCenters& part) {
  // Asked only after a slot has mapped to no cost centre, to tell an empty slot (0) from a number
  // to report.
  return slot <= 13 ? part.press_of_slot(slot) : part.operation_of_slot(slot);
}

}  // namespace

JobPartHours remaining_hours(const PartCostCenters& part, const HoursSlots& slots) {
  std::array<float, cost_center::kLast + 1> straight{};
  std::array<float, cost_center::kLast + 1> overtime{};
  JobPartHours result;

  // A copy, so the caller's slots stay as they are. Adding before subtracting lets one slot's
  // overrun use up the other's hours: 4 estimated and 6 done, with 5 and 1 in slot 29, leave 9 - 7
  // = 2, not 4.
  SlotHours plates = slots[cost_center::kPlates];
  const SlotHours& step_and_repeat = slots[hours_record::kStepAndRepeatSlot];
  plates.estimated_straight += step_and_repeat.estimated_straight;
  plates.estimated_overtime += step_and_repeat.estimated_overtime;
  plates.to_date_straight += step_and_repeat.to_date_straight;
  plates.to_date_overtime += step_and_repeat.to_date_overtime;

  for (int s = 1; s <= cost_center::kLastPreparation; ++s) {
    const SlotHours& h = s == cost_center::kPlates ? plates : slots[s];
    if (h.estimated_straight >= 0 && h.estimated_straight > h.to_date_straight) {
      straight[s] += h.estimated_straight - h.to_date_straight;
    }
    if (h.estimated_overtime > 0 && h.estimated_overtime > h.to_date_overtime) {
      overtime[s] += h.estimated_overtime - h.to_date_overtime;
    }
  }
  for (int s = 12; s <= hours_record::kLastSlotOfFirstBlock; ++s) {
    const SlotHours& h = slots[s];
    const float straight_left = h.estimated_straight - h.to_date_straight;
    const float overtime_left = h.estimated_overtime - h.to_date_overtime;
    // Tested before the mapping, so an unknown number on a slot with nothing left to do is not
    // reported.
    if (straight_left <= 0 && overtime_left <= 0) continue;
    const int cc = slot_cost_center(s, part);
    if (cc == 0) {
      const int number = number_behind(s, part);
      if (number != 0) result.unknown.push_back({s, number});
      continue;
    }
    // Each kind is added only when positive, so overtime overrun by 1 hour does not shorten 3
    // straight hours still to do.
    if (straight_left > 0) straight[cc] += straight_left;
    if (overtime_left > 0) overtime[cc] += overtime_left;
  }
  for (int cc = 1; cc <= cost_center::kLast; ++cc) {
    if (straight[cc] + overtime[cc] > 0) result.centers.push_back({cc, straight[cc], overtime[cc]});
  }
  return result;
}

}  // namespace shop::peltra
