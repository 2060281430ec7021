#pragma once
// Which of a part's 12 bindery slots an operation goes into, and when a slot is free again.
#include <optional>

#include "common/records/bindery_part.h"

namespace shop::bindery {

// The slot (1-12) that holds the operation, or 0.
int slot_holding(const BinderyPart& part, int operation);

// The first free slot (operation number 0), or 0.
int first_free_slot(const BinderyPart& part);

// The slot for an operation chosen from the list: the slot that already holds it; else the first
// free slot, which takes the operation and starts with a clear multiples flag (a flag left set
// by the operation that had the slot before must not carry over). nullopt when all twelve slots
// hold other operations; nothing is changed then.
std::optional<int> choose_slot(BinderyPart& part, int operation);

// Whether a slot's options all have a count of 0. Counts that cancel out (2 and -2) are not 0.
bool has_no_counts(const BinderySlot& slot);

// The slot close when its operation screen is left: a slot without counts is freed (operation,
// sheets per unit, spoilage, quantities and length edge 0, difficulty 1); its multiples flag is
// left as it is.
void close_slot(BinderyPart& part, int slot);

}  // namespace shop::bindery
