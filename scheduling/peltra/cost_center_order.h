#pragma once
// The order in which a pass takes the cost centres: the preparation departments and presses
// (1 to 21) in their numbers' order, then the bindery operations in the shop's finishing order
// ("BORD.EST").
#include <array>

#include "jobs/cost_centers/finishing_order.h"

namespace shop::peltra {

// Position p (1-45) holds a cost centre; index 0 is not used.
using CostCenterOrder = std::array<int, 46>;

// Positions 1-21 hold cost centres 1-21. A rank of 0 counts as the operation's own number.
// Position p from 22 to 45 holds 21 + j for the last operation j whose rank is p - 21, or cost
// centre p when no operation has that rank. When that does not list every bindery cost centre
// exactly once (ranks shared or out of range), the operations follow instead by their rank,
// those of equal rank in their numbers' order, so that no cost centre is scheduled twice or
// left out.
CostCenterOrder build_cost_center_order(const FinishingOrder& finishing);

}  // namespace shop::peltra
