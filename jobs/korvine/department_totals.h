#pragma once
// The shop's running totals per department, "DEPTTOT.EST" in table_path (records of 100 bytes):
// record 1 a header whose bytes 0-47 are zero, records 2 to 51 departments 1 to 50
// (department = record - 1), each six doubles of whole numbers added up over every job part
// billed so far:
//   0-7    estimated straight-time hours x 100     24-31  overtime hours worked x 100
//   8-15   estimated overtime hours x 100          32-39  estimated material amounts in cents
//   16-23  straight-time hours worked x 100        40-47  actual material amounts in cents
// Bytes 48-99 are not used and stay as the file holds them. Departments 1 to 45 are the cost
// centres, 48 outside work, 49 extra charges, 50 delivery; 46 and 47 never change.
//
// A bill adds the part's lines: lines 1-11 to departments 1-11 (line 11 with step and repeat's
// hours), the press lines' hours to press + 11, the bindery lines' figures to operation + 21
// (two slots of one operation both to it), lines 26-28's materials to 48-50. Each amount is
// first taken to whole hundredths, INT(value x 100 + 0.5); estimated hours by their absolute
// value (a negative estimate marks a final slot).
#include <array>

#include "common/records/record_table.h"
#include "jobs/korvine/costing_tables.h"

namespace shop::korvine {

constexpr std::string_view kDepartmentTotalsFileName = "DEPTTOT.EST";
constexpr std::size_t kDepartmentTotalsRecordLength = 100;
constexpr int kDepartments = 50;

struct DepartmentTotal {
  double estimated_st = 0;
  double estimated_ot = 0;
  double worked_st = 0;
  double worked_ot = 0;
  double estimated_materials = 0;
  double actual_materials = 0;
  friend bool operator==(const DepartmentTotal&, const DepartmentTotal&) = default;
};

constexpr auto kDepartmentTotalTable = record_table<DepartmentTotal>(
    bind(&DepartmentTotal::estimated_st, DoubleField{0}), bind(&DepartmentTotal::estimated_ot, DoubleField{8}),
    bind(&DepartmentTotal::worked_st, DoubleField{16}), bind(&DepartmentTotal::worked_ot, DoubleField{24}),
    bind(&DepartmentTotal::estimated_materials, DoubleField{32}),
    bind(&DepartmentTotal::actual_materials, DoubleField{40}));

// Departments 1-50 (element 0 unused).
using DepartmentTotals = std::array<DepartmentTotal, kDepartments + 1>;

// The part's lines added to the totals.
void add_part_to_totals(DepartmentTotals& totals, const CostingPart& part);

// The update of the file: opened for it alone (update, writing denied to others), its totals
// read unless it is empty (an empty file keeps the totals of this run's earlier update, zero at
// first), the part added, records 2-51 written, then record 1 with bytes 0-47 zero.
void update_department_totals(DepartmentTotals& totals, const CostingPart& part);

}  // namespace shop::korvine
