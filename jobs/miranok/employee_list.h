#pragma once
// The employee list of the job activity report, from "EMPFILE.EST" in table_path: the report
// runs only when the shop has employees. It prints the employee numbers of the daily entries
// as they stand and never looks them up here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shop::miranok {

struct Employee {
  float number = 0;
  std::string name;  // 24 characters
  friend bool operator==(const Employee&, const Employee&) = default;
};

struct EmployeeList {
  // The slots E of record 1, held to the slots whose first record the file holds (none below
  // 0), so a damaged count cannot send the walk past the end of the file.
  std::int64_t slots = 0;
  // The slots whose number is above 0, in file order.
  std::vector<Employee> employees;
};

// Opens the file for reading and writing with writing denied to others (a missing file is
// created empty and has no employees), reads it and closes it.
EmployeeList load_employee_list(std::string_view table_path);

}  // namespace shop::miranok
