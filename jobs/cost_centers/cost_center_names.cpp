/*
 * Builds the table of cost centre names from fixed texts and three shop tables.
 * load_cost_center_names sets the fixed entries itself and has read_table_names open, read and
 * close one table at a time, placing its names by the cost centre numbering. An entry that is not
 * set stays an empty string.
 */
#include "jobs/cost_centers/cost_center_names.h"

#include "common/records/file_names.h"
#include "jobs/cost_centers/cost_center_numbering.h"
#include "jobs/cost_centers/cost_center_tables.h"

namespace shop {

namespace {

// name returns a reference, so its answer for a number out of range must be an object that
// outlives the call.
const std::string kNoName;

// Reads `count` names from records 2 to count + 1 of a table into entries first_entry on.
void read_table_names(CostCenterNames& names, std::string_view full_name, std::size_t record_length,
                      TextField name_field, int count, int first_entry, OpenKind table_open) {
  RecordFile table;
  table.open(full_name, record_length, table_open);
  for (int item = 1; item <= count; ++item) {
    table.read(cost_center_tables::record_of(item));
    // Items count from 1, hence the minus 1: camera 1 goes to entry 4 and camera 6 to 9, and
    // bindery operation 24 goes to 22 + 24 - 1 = 45.
    names.set(first_entry + item - 1, table.get(name_field));
  }
  table.close();
}

}  // namespace

const std::string& CostCenterNames::name(int cost_center) const {
  if (cost_center < 1 || cost_center > kHighestEntry) return kNoName;
  // The reference points into this object, so it must not be kept longer than the object lives.
  return names_[cost_center];
}

void CostCenterNames::set(int cost_center, std::string name) {
  if (cost_center < 1 || cost_center > kHighestEntry) return;
  names_[cost_center] = std::move(name);
}

CostCenterNames load_cost_center_names(std::string_view table_path, OpenKind table_open,
                                       bool names_step_and_repeat) {
  namespace cc = cost_center;
  namespace tables = cost_center_tables;
  CostCenterNames names;
  names.set(cc::kTypesetting, "TYPESETTING");
  names.set(cc::kLayouts, "LAYOUTS");
  names.set(cc::kPasteups, "PASTEUPS");
  if (names_step_and_repeat) names.set(cc::kStepAndRepeat, "STEP & REPEAT");
  read_table_names(names, join_path(table_path, tables::kCameraFile), tables::kCameraRecordLength,
                   tables::kCameraName, cc::kCameraCount, cc::of_camera(1), table_open);
  names.set(cc::kStripping, "STRIPPING");
  names.set(cc::kPlates, "PLATES");
  read_table_names(names, join_path(table_path, tables::kPressFile), tables::kPressRecordLength,
                   tables::kPressName, cc::kPressCount, cc::of_press(1), table_open);
  read_table_names(names, join_path(table_path, tables::kBinderyFile),
                   tables::kBinderyRecordLength, tables::kBinderyOperationName,
                   cc::kBinderyOperationCount, cc::of_bindery_operation(1), table_open);
  return names;
}

}  // namespace shop
