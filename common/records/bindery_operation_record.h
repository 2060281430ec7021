#pragma once
// "BINDERY.EST": the shop's bindery operations, one 180-byte BinderyOperationRecord each, in
// table_path. No header: record n + 1 describes operation n (1-24), record 1 is never read. The
// table is written by the shop's own table program; the suite only reads it (the bindery
// program all of it, the job programs the operation names). Operation n is also cost centre
// 21 + n of the job programs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/records/typed_field.h"

namespace shop {

constexpr std::string_view kBinderyTableName = "BINDERY.EST";
constexpr int kBinderyOperationCount = 24;

namespace bindery_operation_record {
constexpr std::size_t kLength = 180;
constexpr TextField kName{0, 20};       // 20 blanks: the operation is not defined
constexpr TextField kOptionA{20, 15};   // blank: no option A
constexpr TextField kOptionB{35, 15};
constexpr TextField kOptionC{50, 15};
constexpr TextField kUnitName{65, 10};  // blank: the operation has no unit
constexpr Field kUnread75{75, 18};
constexpr Int16Field kOperationType{93};  // see operation_type
constexpr Field kUnread95{95, 60};
constexpr SingleField kFigure155{155};    // read with the record and not used
constexpr SingleField kFigure159{159};    // read with the record and not used
constexpr Int16Field kAllOptions{163};    // non-zero = one quantity for all options
constexpr Field kUnread165{165, 15};
}  // namespace bindery_operation_record

namespace operation_type {
constexpr int kAsksLengthEdge = 3;  // the operation asks for a length edge
constexpr int kCountedInUnits = 4;  // its quantities are counted in its unit, not in sheets
}  // namespace operation_type

// The record number of operation n: n + 1.
constexpr std::int64_t bindery_operation_record_number(int operation) { return operation + 1; }

}  // namespace shop
