#pragma once
// "BINDERY.EST": the shop's bindery operations, one 180-byte BinderyOperationRecord each, in
// table_path. No header: record n + 1 describes operation n (1-24), record 1 is never read. The
// table is written by the shop's own table program; the suite only reads it (the bindery
// program all of it, the job programs the operation names). Operation n is also cost centre
// 21 + n of the job programs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/records/field.h"

namespace shop {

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

}  // namespace shop
