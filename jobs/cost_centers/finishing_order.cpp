/*
 * Loads the bindery finishing order from its record file and turns it into the report's column
 * order. Both readers build the full name, open the file, let read_positions copy one position per
 * operation, and close it; they differ in open mode and in what an empty file yields.
 * build_column_order touches no file and works on the order it is given.
 */
#include "jobs/cost_centers/finishing_order.h"

#include "common/records/file_names.h"
#include "common/records/record_file.h"
#include "jobs/cost_centers/cost_center_numbering.h"
#include "jobs/cost_centers/cost_center_tables.h"

namespace shop {

namespace {

void read_positions(RecordFile& file, FinishingOrder& order) {
  for (int j = 1; j <= FinishingOrder::kOperations; ++j) {
    file.read(cost_center_tables::record_of(j));
    order.set_position(j, file.get(cost_center_tables::kFinishingPosition));
  }
}

std::string full_name(std::string_view table_path) {
  return join_path(table_path, cost_center_tables::kFinishingOrderFile);
}

}  // namespace

FinishingOrder FinishingOrder::identity() {
  FinishingOrder order;
  for (int j = 1; j <= kOperations; ++j) order.set_position(j, static_cast<float>(j));
  return order;
}

FinishingOrder read_finishing_order_for_update(std::string_view table_path) {
  RecordFile file;
  file.open(full_name(table_path), cost_center_tables::kFinishingOrderRecordLength, OpenKind::Update);
  FinishingOrder order = FinishingOrder::identity();
  // A file with any records replaces all 24 identity positions, so the two sources never mix.
  if (file.length() != 0) read_positions(file, order);
  file.close();
  return order;
}

FinishingOrder read_finishing_order_shared(std::string_view table_path) {
  RecordFile file;
  file.open(full_name(table_path), cost_center_tables::kFinishingOrderRecordLength,
            OpenKind::SharedRead);
  FinishingOrder order;
  read_positions(file, order);
  file.close();
  return order;
}

std::array<int, 46> build_column_order(const FinishingOrder& order) {
  std::array<int, 46> columns{};
  for (int c = 1; c <= cost_center::kLast; ++c) columns[c] = c;
  for (int c = cost_center::kFirstBindery; c <= cost_center::kLast; ++c) {
    for (int j = 1; j <= FinishingOrder::kOperations; ++j) {
      // The match is exact, so position 0 or 2.5 names no column. With operation 1 at position 3,
      // column 24 (24 - 21 = 3) shows cost centre 22.
      if (order.position(j) == static_cast<float>(c - 21)) columns[c] = cost_center::of_bindery_operation(j);
    }
  }
  return columns;
}

}  // namespace shop
