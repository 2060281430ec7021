/*
 * Adds the costing lines of one part to the department totals and keeps those totals in their
 * file. update_department_totals loads the stored figures over the caller's, has
 * add_part_to_totals add the part in memory, then writes departments and header back. The sums
 * stay with the caller, and an empty file makes them the starting point of the next update.
 */
#include "jobs/korvine/department_totals.h"

#include <cmath>

#include "common/block/common_block.h"
#include "common/records/file_handles.h"
#include "common/records/file_names.h"
#include "common/records/record_table_io.h"
#include "jobs/cost_centers/cost_center_numbering.h"

namespace shop::korvine {

namespace {

namespace cc = cost_center;
namespace line = costing_line;

constexpr int kTotalsHandle = 7;
constexpr int kOutsideWorkDepartment = 48;
constexpr Field kHeaderTotals{0, 48};

// Widens to double before scaling, and rounds halves upward for either sign: 0.125 gives 13,
// -0.125 gives -12.
double hundredths(float value) { return std::floor(static_cast<double>(value) * 100.0 + 0.5); }

void add_hours(DepartmentTotal& total, const CostingLine& l) {
  total.estimated_st += hundredths(std::fabs(l.estimated_st_hours));
  total.estimated_ot += hundredths(std::fabs(l.estimated_ot_hours));
  total.worked_st += hundredths(l.to_date_st_hours);
  total.worked_ot += hundredths(l.to_date_ot_hours);
}

void add_materials(DepartmentTotal& total, const CostingLine& l) {
  total.estimated_materials += hundredths(l.estimated_materials);
  total.actual_materials += hundredths(l.actual_materials);
}

}  // namespace

void add_part_to_totals(DepartmentTotals& totals, const CostingPart& part) {
  const auto department = [&](int d) -> DepartmentTotal& { return totals.at(static_cast<std::size_t>(d)); };
  for (int n = 1; n <= line::kLastPreparation; ++n) {
    add_hours(department(n), part.line(n));
    add_materials(department(n), part.line(n));
  }
  // Step and repeat shares the plates department with the plates line already added above; its
  // materials are not counted.
  add_hours(department(line::kPlates), part.line(line::kStepAndRepeat));
  if (part.first_press > 0) add_hours(department(cc::of_press(part.first_press)), part.line(line::kFirstPress));
  if (part.second_press > 0) add_hours(department(cc::of_press(part.second_press)), part.line(line::kSecondPress));
  for (int slot = 1; slot <= kBinderySlotCount; ++slot) {
    // An empty slot has no operation and so no department to add to.
    if (part.operation(slot) <= 0) continue;
    DepartmentTotal& total = department(cc::of_bindery_operation(part.operation(slot)));
    add_hours(total, part.line(line::bindery_line(slot)));
    add_materials(total, part.line(line::bindery_line(slot)));
  }
  for (int n = line::kOutsideWork; n <= line::kDelivery; ++n) {
    add_materials(department(kOutsideWorkDepartment + n - line::kOutsideWork), part.line(n));
  }
}

void update_department_totals(DepartmentTotals& totals, const CostingPart& part) {
  RecordFile& file = file_handle(kTotalsHandle);
  file.open(join_path(common_block().table_path(), kDepartmentTotalsFileName), kDepartmentTotalsRecordLength,
            OpenKind::Update);
  // Loading replaces what totals held, so parts added earlier in the run are not counted twice.
  if (file.length() != 0) {
    for (int d = 1; d <= kDepartments; ++d) load_record(file, d + 1, kDepartmentTotalTable, totals[d]);
  }
  add_part_to_totals(totals, part);
  for (int d = 1; d <= kDepartments; ++d) save_record(file, d + 1, kDepartmentTotalTable, totals[d]);
  // The record is read first so that the bytes after the cleared range go back unchanged.
  file.read(1);
  for (std::uint8_t& byte : file.bytes(kHeaderTotals)) byte = 0;
  file.write(1);
  file.close();
}

}  // namespace shop::korvine
