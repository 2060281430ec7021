#pragma once
// The daily entries "MHJOB.EST" (data_path, records of 45 bytes): the shop's bookings of hours
// on a cost centre or of a quantity of a material item against a job part, one booking a
// record. A daily-entry program outside the suite appends them; the job activity report reads
// them, the job costing posts them into a part's costs and, when it bills the part, marks them
// posted. Both open the file for reading and writing with writing denied to others.
//
// Record 1 is the header: bytes 0-3 a single N, the number of entries, which lie in records 2
// to N + 1 (N does not count record 1, unlike the job file's count). Bytes 4-27 hold six
// 4-byte fields and 28-44 nothing that the suite reads.
//
// DailyEntryRecord (records 2 to N + 1); every number a single, hours and money plain values:
//   0      entry_flag       "*" not yet taken into a bill, "P" posted by a bill
//   1-4    job part key     job number x 10 + part index (job_part_key.h)
//   5-8    employee number  who did the work (printed, never looked up)
//   9-12   operation code   what was booked (operation_code.h)
//   13-16  quantity         items: the quantity in the item's unit (sheets for paper);
//                           hours: the quantity or impressions done, printed only
//   17-20  straight time    hours: straight-time hours; items 160-162 and 164-187: the amount
//                           of money the job costing takes as the item's actual cost
//   21-24  overtime         hours: overtime hours
//   25-28  cost             the entry's cost in dollars
//   29-44  -                the writer's own; kept as read
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/records/operation_code.h"
#include "common/records/record_table.h"

namespace shop {

class RecordFile;

constexpr std::string_view kDailyEntryFileName = "MHJOB.EST";
constexpr std::size_t kDailyEntryRecordLength = 45;
constexpr std::int64_t kFirstDailyEntryRecord = 2;

namespace daily_entry_header {
constexpr SingleField kEntryCount{0};  // N: entries in records 2 to N + 1
}  // namespace daily_entry_header

namespace daily_entry {
constexpr CharField kEntryFlag{0};
constexpr SingleField kJobPartKey{1};
constexpr SingleField kEmployeeNumber{5};
constexpr SingleField kOperationCode{9};
constexpr SingleField kQuantity{13};
constexpr SingleField kStraightHours{17};  // or the amount of money of an item
constexpr SingleField kOvertimeHours{21};
constexpr SingleField kCost{25};
constexpr Field kWritersOwn{29, 16};
}  // namespace daily_entry

namespace entry_flag {
constexpr char kNotBilled = '*';
constexpr char kPosted = 'P';
}  // namespace entry_flag

// One entry. The singles are held as doubles, which hold every single exactly.
struct DailyEntryRecord {
  char entry_flag = entry_flag::kNotBilled;
  double job_part_key = 0;
  double employee_number = 0;
  double operation_code = 0;
  double quantity = 0;
  double straight_hours = 0;  // an item's amount of money, see amount()
  double overtime_hours = 0;
  double cost = 0;

  OperationCode code() const { return OperationCode(operation_code); }
  bool posted() const { return entry_flag == entry_flag::kPosted; }
  // Items 160-162 and 164-187 book an amount of money in the straight-time field.
  double amount() const { return straight_hours; }

  friend bool operator==(const DailyEntryRecord&, const DailyEntryRecord&) = default;
};

constexpr auto kDailyEntryTable = [] {
  namespace d = daily_entry;
  using R = DailyEntryRecord;
  return record_table<R>(
      bind(&R::entry_flag, d::kEntryFlag), bind(&R::job_part_key, d::kJobPartKey),
      bind(&R::employee_number, d::kEmployeeNumber), bind(&R::operation_code, d::kOperationCode),
      bind(&R::quantity, d::kQuantity), bind(&R::straight_hours, d::kStraightHours),
      bind(&R::overtime_hours, d::kOvertimeHours), bind(&R::cost, d::kCost));
}();

// An entry with the record it was read from.
struct NumberedDailyEntry {
  std::int64_t record_number = 0;
  DailyEntryRecord entry;
  friend bool operator==(const NumberedDailyEntry&, const NumberedDailyEntry&) = default;
};

// N from record 1 (rounded), held to the entries the file holds: a count past the end of the
// file, or one that is no number, stops at its last whole record, and a count below 0 is 0. 0
// for an empty file.
std::int64_t daily_entry_count(const RecordFile& file);

// Entries 2 to N + 1 in file order, N taken once (daily_entry_count). The file's buffer is
// left holding the last entry read.
std::vector<NumberedDailyEntry> read_daily_entries(RecordFile& file);

// Reads the entry of the record, changes its flag and writes it back under the same number;
// every other byte stays as it was read.
void write_entry_flag(RecordFile& file, std::int64_t record_number, char flag);

}  // namespace shop
