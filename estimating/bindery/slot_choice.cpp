/*
 * Operation number 0 marks a free slot, so looking for a free slot and looking for an operation
 * are one search. choose_slot claims a slot and close_slot gives it back.
 */
#include "estimating/bindery/slot_choice.h"

namespace shop::bindery {

int slot_holding(const BinderyPart& part, int operation) {
  for (int s = 1; s <= kBinderySlotCount; ++s) {
    if (part.slot(s).operation == operation) return s;
  }
  return 0;
}

int first_free_slot(const BinderyPart& part) { return slot_holding(part, 0); }

std::optional<int> choose_slot(BinderyPart& part, int operation) {
  if (int held = slot_holding(part, operation); held != 0) return held;
  const int free = first_free_slot(part);
  if (free == 0) return std::nullopt;
  part.slot(free).operation = operation;
  part.set_flag(multiples_flags::bindery_slot_flag(free), false);
  return free;
}

bool has_no_counts(const BinderySlot& slot) {
  for (double count : slot.counts) {
    if (count != 0) return false;
  }
  return true;
}

void close_slot(BinderyPart& part, int s) {
  BinderySlot& slot = part.slot(s);
  // One count other than 0 keeps the slot with all its figures, so choosing the same operation
  // again finds it.
  if (!has_no_counts(slot)) return;
  slot.operation = 0;
  slot.sheets_per_unit = 0;
  slot.spoilage = 0;
  slot.quantities = {};
  slot.length_edge = 0;
  slot.difficulty = 1;
}

}  // namespace shop::bindery
