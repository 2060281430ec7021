#pragma once
// Small shop files for the tests of the job activity report: its material tables, the employee
// file and daily entries; and the layout of the lines it prints.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/records/daily_entry_record.h"
#include "common/records/record_file.h"
#include "jobs/miranok/activity_tables.h"

namespace shop::testing {

// One daily entry as the shop's daily-entry program books it.
struct TestEntry {
  double key;  // job number x 10 + part index
  double employee;
  double code;
  double quantity = 0;
  double straight = 0;
  double overtime = 0;
  double cost = 0;
};

// "MHJOB.EST" with the entries in records 2 on and N in record 1 (all of them unless said).
inline void write_test_daily_entries(const std::string& path, const std::vector<TestEntry>& entries,
                                     double count = -1) {
  RecordFile file;
  file.open(path, kDailyEntryRecordLength, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), 0);
  file.set(daily_entry_header::kEntryCount, count < 0 ? static_cast<double>(entries.size()) : count);
  file.write(1);
  std::int64_t record = kFirstDailyEntryRecord;
  for (const TestEntry& e : entries) {
    std::fill(file.buffer().begin(), file.buffer().end(), 0);
    kDailyEntryTable.save({entry_flag::kNotBilled, e.key, e.employee, e.code, e.quantity, e.straight,
                           e.overtime, e.cost},
                          file.buffer());
    file.write(record++);
  }
  file.close();
}

// "EMPFILE.EST": record 1 says `slots`; the numbers go into the first record of slots 1, 2, ...
// (every slot's six records written), named "EMPLOYEE <number>".
inline void write_test_employees(const std::string& path, double slots, const std::vector<float>& numbers) {
  namespace t = activity_tables;
  RecordFile file;
  file.open(path, t::kEmployeeRecordLength, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), 0);
  file.set(t::kEmployeeSlots, slots);
  file.write(1);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::int64_t first = t::employee_record(static_cast<std::int64_t>(i + 1));
    for (int r = 0; r < t::kRecordsPerEmployee; ++r) {
      std::fill(file.buffer().begin(), file.buffer().end(), 0);
      if (r == 0) {
        file.set(t::kEmployeeNumber, numbers[i]);
        file.set(t::kEmployeeName, "EMPLOYEE " + std::to_string(static_cast<int>(numbers[i])));
      }
      file.write(first + r);
    }
  }
  file.close();
}

// A printed line laid out by columns (from 1): each text at its column, blanks before it.
// `from` is the print position the line begins at, past control texts sent on it.
inline std::string columns(const std::vector<std::pair<int, std::string>>& texts, int from = 1) {
  std::string line;
  int position = from;
  for (const auto& [column, text] : texts) {
    line.append(static_cast<std::size_t>(std::max(column - position, 0)), ' ');
    line += text;
    position = std::max(column, position) + static_cast<int>(text.size());
  }
  return line + "\r\n";
}

inline std::string repeated(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }

// The text right-justified in a field of the width (as a numeric pattern places its digits).
inline std::string right(std::string text, int width) {
  return std::string(static_cast<std::size_t>(std::max(width - static_cast<int>(text.size()), 0)), ' ') + text;
}

}  // namespace shop::testing
