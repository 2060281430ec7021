// What a job part has still to do per cost centre, and the order of the cost centres.
#include <gtest/gtest.h>

#include <vector>

#include "scheduling/peltra/cost_center_order.h"
#include "scheduling/peltra/job_hours.h"

namespace shop::peltra {
namespace {

std::vector<int> bindery_order(const FinishingOrder& finishing) {
  const CostCenterOrder order = build_cost_center_order(finishing);
  for (int p = 1; p <= 21; ++p) EXPECT_EQ(order[static_cast<std::size_t>(p)], p);
  return std::vector<int>(order.begin() + 22, order.end());
}

FinishingOrder ranks(std::initializer_list<std::pair<int, float>> ranked) {
  FinishingOrder finishing;
  for (const auto& [operation, rank] : ranked) finishing.set_position(operation, rank);
  return finishing;
}

std::vector<int> numbers(int from, int to) {
  std::vector<int> out;
  for (int n = from; n <= to; ++n) out.push_back(n);
  return out;
}

TEST(CostCenterOrder, BinderyOperationsFollowTheFinishingOrder) {
  // No ranks at all: every operation at its own number.
  EXPECT_EQ(bindery_order(FinishingOrder{}), numbers(22, 45));
  // Operations 1 and 2 change places.
  std::vector<int> swapped = numbers(22, 45);
  std::swap(swapped[0], swapped[1]);
  EXPECT_EQ(bindery_order(ranks({{1, 2}, {2, 1}})), swapped);
  // Every operation ranked, in reverse.
  FinishingOrder reverse;
  for (int j = 1; j <= 24; ++j) reverse.set_position(j, static_cast<float>(25 - j));
  std::vector<int> reversed = numbers(22, 45);
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(bindery_order(reverse), reversed);
  // Ranks that are not the operations' own but still give each position one operation: 1 and
  // 2 both rank 2, no operation ranks 1, so operation 1 keeps position 1.
  EXPECT_EQ(bindery_order(ranks({{1, 2}, {2, 2}})), numbers(22, 45));
}

TEST(CostCenterOrder, ShareOrOutOfRangeRanksStillScheduleEachCostCentreOnce) {
  struct Case {
    const char* what;
    FinishingOrder finishing;
    std::vector<int> first;  // the first positions of the bindery order
  };
  const Case cases[] = {
      // By position operation 2 would hold rank 1 and also keep position 2: it comes once, and
      // operation 1 of the same rank before it.
      {"two operations rank 1", ranks({{2, 1}}), {22, 23, 24}},
      {"3 and 7 both rank 5", ranks({{3, 5}, {7, 5}}), {22, 23, 25, 24, 26, 28, 27}},
      {"a rank beyond 24 goes last", ranks({{1, 30}, {2, 1}}), {23, 24, 25}},
  };
  for (const Case& c : cases) {
    const std::vector<int> order = bindery_order(c.finishing);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, numbers(22, 45)) << c.what;
    EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), order.begin())) << c.what;
  }
  EXPECT_EQ(bindery_order(ranks({{1, 30}, {2, 1}})).back(), 22);
  // Alone, a rank beyond 24 leaves every position its own operation.
  EXPECT_EQ(bindery_order(ranks({{1, 30}})), numbers(22, 45));
}

SlotHours slot(float estimated_straight, float estimated_overtime, float done_straight = 0,
               float done_overtime = 0) {
  return {estimated_straight, estimated_overtime, done_straight, done_overtime};
}

TEST(RemainingHours, EstimatedLessDonePerCostCentre) {
  PartCostCenters part;
  part.first_press = 1;
  part.second_press = 3;
  part.operation[1] = 1;   // cost centre 22
  part.operation[2] = 4;   // 25
  part.operation[3] = 1;   // 22 again
  HoursSlots slots{};
  slots[1] = slot(3, 1, 1, 0);        // 2 straight, 1 overtime
  slots[2] = slot(-1.5f, 2, 0.5f, 0);  // final: no straight time, the overtime still
  slots[3] = slot(1, 0, 2, 0);        // more done than estimated: nothing
  slots[4] = slot(2, 0.5f, 0, 0.5f);  // overtime done
  slots[11] = slot(3, 0, 1, 0);       // plates, and step and repeat with them
  slots[29] = slot(2, 0, 0, 0);
  slots[12] = slot(4, 1, 1, 0);       // first press: cost centre 12
  slots[13] = slot(2, 0, 0, 0);       // second press 3: cost centre 14
  slots[14] = slot(1, 0);             // bindery slot 1: operation 1
  slots[15] = slot(-2, -0.5f, 0, 0);  // final: nothing
  slots[16] = slot(0.5f, 0);          // bindery slot 3: operation 1 again
  slots[17] = slot(5, 0);             // bindery slot 4: no operation
  const JobPartHours hours = remaining_hours(part, slots);
  EXPECT_EQ(hours.centers, (std::vector<CostCenterHours>{{1, 2, 1}, {2, 0, 2}, {4, 2, 0}, {11, 4, 0},
                                                         {12, 3, 1}, {14, 2, 0}, {22, 1.5f, 0}}));
  EXPECT_TRUE(hours.unknown.empty());
}

TEST(RemainingHours, HoursOfAPressOrOperationTheShopHasNotAreLeftOutAndNamed) {
  PartCostCenters part;
  part.first_press = 15;
  part.second_press = 0;
  part.operation[1] = 30;
  part.operation[2] = -2;
  HoursSlots slots{};
  slots[12] = slot(4, 0);
  slots[13] = slot(2, 0);   // no second press: nothing, and nothing to tell
  slots[14] = slot(1, 0);
  slots[15] = slot(0, 0);   // no hours: nothing to tell
  slots[1] = slot(1, 0);
  const JobPartHours hours = remaining_hours(part, slots);
  EXPECT_EQ(hours.centers, (std::vector<CostCenterHours>{{1, 1, 0}}));
  EXPECT_EQ(hours.unknown, (std::vector<UnknownCostCenter>{{12, 15}, {14, 30}}));
}

}  // namespace
}  // namespace shop::peltra
