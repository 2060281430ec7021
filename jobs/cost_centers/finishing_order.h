#pragma once
// The shop's finishing order of the bindery operations ("BORD.EST"), and the column order of
// the job status report that follows from it.
#include <array>
#include <string_view>

namespace shop {

// The position (1-24) of each bindery operation in the finishing order; 0 = no position.
class FinishingOrder {
 public:
  static constexpr int kOperations = 24;

  // The position of operation j (1-24).
  float position(int operation) const { return positions_.at(operation - 1); }
  void set_position(int operation, float position) { positions_.at(operation - 1) = position; }

  // Operation j at position j.
  static FinishingOrder identity();

 private:
  std::array<float, kOperations> positions_{};
};

// As the actual-hours program reads it: "BORD.EST" in table_path opened as an update (a missing
// file is created empty). An empty file gives the identity; otherwise record j + 1 gives the
// position of operation j. Closed either way.
FinishingOrder read_finishing_order_for_update(std::string_view table_path);

// As the job status report reads it: "BORD.EST" opened as a shared read (a missing file fails
// with error 53), records 2 to 25 read without a length test, so an empty file gives every
// operation position 0.
FinishingOrder read_finishing_order_shared(std::string_view table_path);

// column_order of the job status report, indexed 1 to 45 (index 0 unused): column c shows cost
// centre order[c]. Columns 1-21 show cost centres 1-21. For each column c from 22 to 45, and
// each operation j from 1 to 24 in turn, a position equal to c - 21 makes the column show cost
// centre j + 21: a column no operation names keeps its own cost centre, and of two operations
// with one position the higher takes the column.
std::array<int, 46> build_column_order(const FinishingOrder& order);

}  // namespace shop
