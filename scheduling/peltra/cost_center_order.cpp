#include "scheduling/peltra/cost_center_order.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "jobs/cost_centers/cost_center_numbering.h"

namespace shop::peltra {

namespace {

float rank_of(const FinishingOrder& finishing, int operation) {
  const float rank = finishing.position(operation);
  return rank == 0 ? static_cast<float>(operation) : rank;
}

// The table as the finishing order gives it, position by position: the job status report's
// column order once every rank of 0 is the operation's own number.
CostCenterOrder by_position(const FinishingOrder& finishing) {
  FinishingOrder ranks;
  for (int j = 1; j <= FinishingOrder::kOperations; ++j) ranks.set_position(j, rank_of(finishing, j));
  return build_column_order(ranks);
}

bool lists_each_once(const CostCenterOrder& order) {
  std::bitset<cost_center::kLast + 1> seen;
  for (int p = 1; p <= cost_center::kLast; ++p) {
    if (seen[order[p]]) return false;
    seen[order[p]] = true;
  }
  return true;
}

// The operations by rank; a rank that is no number (a damaged record) sorts last.
CostCenterOrder by_rank(const FinishingOrder& finishing) {
  CostCenterOrder order{};
  for (int p = 1; p < cost_center::kFirstBindery; ++p) order[p] = p;
  std::vector<int> operations;
  for (int j = 1; j <= FinishingOrder::kOperations; ++j) operations.push_back(j);
  std::stable_sort(operations.begin(), operations.end(), [&](int a, int b) {
    const float ra = rank_of(finishing, a);
    const float rb = rank_of(finishing, b);
    if (ra != ra) return false;
    if (rb != rb) return true;
    return ra < rb;
  });
  for (std::size_t i = 0; i < operations.size(); ++i) {
    order[cost_center::kFirstBindery + i] = cost_center::of_bindery_operation(operations[i]);
  }
  return order;
}

}  // namespace

CostCenterOrder build_cost_center_order(const FinishingOrder& finishing) {
  const CostCenterOrder order = by_position(finishing);
  return lists_each_once(order) ? order : by_rank(finishing);
}

}  // namespace shop::peltra
