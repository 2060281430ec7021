#include "jobs/deskora/status_marks.h"

#include "jobs/cost_centers/cost_center_numbering.h"

namespace shop::deskora {

namespace {

namespace cc = cost_center;

constexpr int kFirstPressSlot = 12;
constexpr int kSecondPressSlot = 13;
constexpr int kFirstBinderyHoursSlot = 14;

// Sets a mark unless the slots gave none: a slot without estimates leaves what is there.
void set_mark(StatusMarks& marks, int column, char mark) {
  if (mark != kNoMark) marks[column] = mark;
}

// Sets the mark in every column that shows the cost centre (none for cost centre 0). A column
// whose position no operation names keeps its own cost centre, so with a finishing order that is
// not a permutation an operation may stand both at its position and in its own column.
void set_mark_of_cost_center(StatusMarks& marks, const ColumnOrder& order, int cost_center, char mark) {
  if (cost_center == 0) return;
  for (int c = 1; c <= kReportColumns; ++c) {
    if (order[c] == cost_center) set_mark(marks, c, mark);
  }
}

}  // namespace

char cost_center_mark(std::initializer_list<SlotHours> slots) {
  bool final_slot = false;
  for (const SlotHours& slot : slots) {
    if (slot.is_final()) {
      final_slot = true;
    } else if (slot.estimated_straight > 0 || slot.estimated_overtime > 0) {
      return kInProgress;
    }
  }
  return final_slot ? kComplete : kNoMark;
}

StatusMarks compute_status_marks(const StatusPart& part, const ColumnOrder& order) {
  StatusMarks marks;
  marks.fill(kNoMark);
  const HoursSlots& hours = part.hours;

  for (int k = 1; k <= cc::kLastPreparation; ++k) {
    const char mark = k == cc::kPlates ? cost_center_mark({hours[k], hours[hours_record::kStepAndRepeatSlot]})
                                       : cost_center_mark({hours[k]});
    set_mark(marks, k, mark);
  }

  // Columns 1-21 show cost centres 1-21, so a press's mark stands in its own column.
  const int first = slot_cost_center(kFirstPressSlot, part.cost_centers);
  const int second = slot_cost_center(kSecondPressSlot, part.cost_centers);
  if (first != second) {
    if (first > 0) set_mark(marks, first, cost_center_mark({hours[kFirstPressSlot]}));
    if (second > 0) set_mark(marks, second, cost_center_mark({hours[kSecondPressSlot]}));
  } else if (first > 0) {
    set_mark(marks, first, cost_center_mark({hours[kFirstPressSlot], hours[kSecondPressSlot]}));
  }

  for (int s = kFirstBinderyHoursSlot; s <= hours_record::kLastSlotOfFirstBlock; ++s) {
    set_mark_of_cost_center(marks, order, slot_cost_center(s, part.cost_centers), cost_center_mark({hours[s]}));
  }
  return marks;
}

}  // namespace shop::deskora
