#pragma once
// "BINDERY.EST": the shop's bindery operations, one 180-byte BinderyOperationRecord each, in
// table_path. No header: record n + 1 describes operation n (1-24), record 1 is never read. The
// table is written by the shop's own table program; the suite only reads it. Operation n is also
// cost centre 21 + n of the job programs.
//
// (Declared here until the estimating library declares the record; fold it in then.)
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/field.h"
#include "common/records/record_file.h"

namespace shop::bindery {

constexpr std::string_view kBinderyTableName = "BINDERY.EST";
constexpr int kBinderyOperationCount = 24;

namespace bindery_operation_record {
constexpr std::size_t kLength = 180;
constexpr Field kName{0, 20};      // text; 20 blanks: the operation is not defined
constexpr Field kOptionA{20, 15};  // text; blank: no option A
constexpr Field kOptionB{35, 15};
constexpr Field kOptionC{50, 15};
constexpr Field kUnitName{65, 10};  // text; blank: the operation has no unit
constexpr Field kUnread75{75, 18};
constexpr Field kOperationType{93, 2};  // integer, see operation_type
constexpr Field kUnread95{95, 60};
constexpr Field kFigure155{155, 4};   // single, read with the record and not used
constexpr Field kFigure159{159, 4};   // single, read with the record and not used
constexpr Field kAllOptions{163, 2};  // integer: non-zero = one quantity for all options
constexpr Field kUnread165{165, 15};
}  // namespace bindery_operation_record

namespace operation_type {
constexpr int kAsksLengthEdge = 3;  // the operation asks for a length edge
constexpr int kCountedInUnits = 4;  // its quantities are counted in its unit, not in sheets
}  // namespace operation_type

// The record number of operation n: n + 1.
constexpr std::int64_t bindery_operation_record_number(int operation) { return operation + 1; }

// A text that holds nothing but blanks (or the zero bytes of a record never written).
bool is_blank(std::string_view text);

struct BinderyOperation {
  std::string name;                    // 20 characters as stored
  std::array<std::string, 3> options;  // A, B, C, 15 characters each as stored
  std::string unit;                    // 10 characters as stored
  int type = 0;
  bool all_options = false;

  bool defined() const { return !is_blank(name); }
  bool option_named(int o) const { return !is_blank(options.at(static_cast<std::size_t>(o))); }
  bool has_unit() const { return !is_blank(unit); }
  // What the quantities count: the unit name for an operation counted in units, else
  // "SHEETS    " (ten characters).
  std::string quantity_noun() const;
};

// Reads operation n (1-24) from the open table.
BinderyOperation read_bindery_operation(RecordFile& table, int operation);

// Reads the names of operations 1-24 (records 2-25).
std::array<std::string, kBinderyOperationCount> read_bindery_operation_names(RecordFile& table);

}  // namespace shop::bindery
