#pragma once
// Records +11 and +12 of a job group: what the job costing program writes back for a billed
// part, per costing line. Line k (1-25) has two singles in bytes 8(k - 1) to 8(k - 1) + 7.
//
//   +11 MaterialAmountsRecord  the estimated and the actual material amounts of each line;
//                              bytes 200-211 three numbers kept as read, 212-215 four blanks,
//                              216-219 kept as read
//   +12 LinePricesRecord       the carried amount and the price of each line; bytes 200-211 the
//                              prices of lines 26-28 (outside work, extra charges, delivery),
//                              212-215 the billing quantity, 216-219 the number 0
#include <array>
#include <cstddef>

#include "common/records/job_file_record.h"
#include "common/records/record_table.h"

namespace shop {

namespace costing_record {
constexpr int kLineCount = 25;
constexpr std::size_t kLineWidth = 8;
// The two singles of a line, within its 8 bytes.
constexpr SingleField kLineFirst{0};
constexpr SingleField kLineSecond{4};

// The 8 bytes of line k (1-25).
constexpr Field line_field(int k) {
  return Field{kLineWidth * static_cast<std::size_t>(k - 1), kLineWidth};
}
}  // namespace costing_record

namespace material_amounts_record {
constexpr int kRecordOffset = group_record::kCostingFirst;
constexpr Field kKeptFigures{200, 12};  // three numbers, kept as read
constexpr TextField kBlanks{212, 4};    // four blanks
constexpr Field kKept{216, 4};
}  // namespace material_amounts_record

namespace line_prices_record {
constexpr int kRecordOffset = group_record::kCostingSecond;
constexpr int kMiscLineCount = 3;          // lines 26-28
constexpr SingleField kMiscLinePrice{200};  // line 26; 27 and 28 follow
constexpr SingleField kBillingQuantity{212};
constexpr SingleField kClosingZero{216};
}  // namespace line_prices_record

// Two figures of one costing line.
struct MaterialAmounts {
  double estimated = 0;
  double actual = 0;
  friend bool operator==(const MaterialAmounts&, const MaterialAmounts&) = default;
};

struct LinePrice {
  double carried_amount = 0;
  double price = 0;
  friend bool operator==(const LinePrice&, const LinePrice&) = default;
};

// Lines 1-25 of a costing record: element k - 1 is line k.
template <class Line>
using CostingLines = std::array<Line, costing_record::kLineCount>;

struct MaterialAmountsRecord {
  CostingLines<MaterialAmounts> lines{};
  friend bool operator==(const MaterialAmountsRecord&, const MaterialAmountsRecord&) = default;
};

struct LinePricesRecord {
  CostingLines<LinePrice> lines{};
  std::array<double, line_prices_record::kMiscLineCount> misc_line_prices{};  // lines 26-28
  double billing_quantity = 0;
  friend bool operator==(const LinePricesRecord&, const LinePricesRecord&) = default;
};

namespace costing_detail {

template <class Line, class Member>
constexpr auto line_table(Member Line::*first, Member Line::*second) {
  return record_table<Line>(bind(first, costing_record::kLineFirst),
                            bind(second, costing_record::kLineSecond));
}

template <class Table>
constexpr auto lines(Table line) {
  return entries(line, {.count = costing_record::kLineCount, .stride = costing_record::kLineWidth});
}

}  // namespace costing_detail

constexpr auto kMaterialAmountsTable = record_table<MaterialAmountsRecord>(
    bind(&MaterialAmountsRecord::lines,
         costing_detail::lines(costing_detail::line_table(&MaterialAmounts::estimated,
                                                          &MaterialAmounts::actual))),
    fixed(material_amounts_record::kBlanks, ""));

constexpr auto kLinePricesTable = record_table<LinePricesRecord>(
    bind(&LinePricesRecord::lines,
         costing_detail::lines(
             costing_detail::line_table(&LinePrice::carried_amount, &LinePrice::price))),
    bind(&LinePricesRecord::misc_line_prices,
         entries(line_prices_record::kMiscLinePrice,
                 {.count = line_prices_record::kMiscLineCount, .stride = kSingleWidth})),
    bind(&LinePricesRecord::billing_quantity, line_prices_record::kBillingQuantity),
    fixed(line_prices_record::kClosingZero, 0.0));

}  // namespace shop
