// The job activity report's tables (the input, its first byte picking which; the others are
// missing and made empty, as the report makes them): the names of its cost centres and its
// material items, and its list of employees.
#include "jobs/miranok/activity_names.h"
#include "jobs/miranok/employee_list.h"
#include "tests/fuzz/file_kinds.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(activity_tables) {
  using namespace shop;
  using namespace shop::miranok;
  const fuzz::Choice choice = fuzz::choose(input, std::size(fuzz::kActivityTables));
  fuzz::empty_scratch_folder();
  fuzz::write_scratch_file(fuzz::kActivityTables[choice.kind].name, choice.rest);
  const std::string& folder = fuzz::scratch_folder();

  const ActivityNames names = load_activity_names(folder);
  for (std::int64_t item = material_item::kFirst - 1; item <= material_item::kLast + 1; ++item) names.item(item);

  EmployeeList list;
  try {
    list = load_employee_list(folder);
  } catch (const ShopError& e) {
    fuzz::allow_only(e, {err::kOverflow});  // a count in record 1 that is no number
    return;
  }
  const bool employees_given = fuzz::kActivityTables[choice.kind].name == activity_tables::kEmployeeFile;
  const auto records = static_cast<std::int64_t>(
      employees_given ? choice.rest.size() / activity_tables::kEmployeeRecordLength : 0);
  fuzz::require(list.slots >= 0 && (list.slots == 0 || activity_tables::employee_record(list.slots) <= records),
                "an employee slot past the end of the file");
  fuzz::require(list.employees.size() <= static_cast<std::size_t>(list.slots), "more employees than slots");
  for (const Employee& employee : list.employees) {
    fuzz::require(employee.number > 0, "an empty slot listed as an employee");
  }
}
