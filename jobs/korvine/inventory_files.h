#pragma once
// The paper inventory's files in table_path, written by the shop's inventory program; the job
// costing reads them and, when it bills a part, updates an item's quantities and its month's
// usage. Every other byte stays as the inventory program wrote it.
//
// "ITEM.INV" (450 bytes a record, InventoryItemRecord; an item's record number is also its
// record number in "CURRENT.INV"):
//   66-67    integer     price code, 0 = none
//   68-85    3 x (single, integer)  quantity breaks: a quantity in inventory units and the
//                                   percentage taken off the price above it
//   86-125   5 doubles   prices 1-5 per inventory unit (price_column chooses one)
//   178-217  5 doubles   quantities 1-5: 3 on hand, 4 allowed to estimates; 1, 2, 5 kept
//   261-268  double      the item's cost per inventory unit
// "ITEMKEY.INV" (16 bytes): bytes 0-3 a single, the item's record number in "ITEM.INV", bytes
//   4-15 the item number as text, blank-padded; record 1 bytes 0-3 the highest record in use,
//   the keys in records 2 to it in ascending order of their text.
// "CURRENT.INV" (672 bytes, MonthlyUsageRecord): twelve sections of 56 bytes, month m at
//   56(m - 1): seven doubles, of which the job costing adds to the first three (units used,
//   cost of the paper used, amount billed for it at the inventory's price factor).
// "PCODE.INV" (45 bytes, PriceCodeRecord): bytes 0-1 the code (integer), 33-42 five integers,
//   the percentage of each price column; record 1 bytes 0-1 the highest record in use.
#include <array>
#include <cstddef>
#include <string_view>

#include "common/records/record_table.h"

namespace shop::korvine {

constexpr std::string_view kItemFileName = "ITEM.INV";
constexpr std::string_view kItemKeyFileName = "ITEMKEY.INV";
constexpr std::string_view kMonthlyUsageFileName = "CURRENT.INV";
constexpr std::string_view kPriceCodeFileName = "PCODE.INV";

constexpr std::size_t kItemRecordLength = 450;
constexpr std::size_t kItemKeyRecordLength = 16;
constexpr std::size_t kMonthlyUsageRecordLength = 672;
constexpr std::size_t kPriceCodeRecordLength = 45;

constexpr int kPriceColumns = 5;
constexpr int kQuantityBreaks = 3;
constexpr int kMonths = 12;

namespace inventory_quantity {
constexpr int kOnHand = 3;          // less the units used
constexpr int kAllowedToEstimates = 4;  // less the units the estimate allowed
}  // namespace inventory_quantity

struct QuantityBreak {
  double quantity = 0;  // inventory units
  int percent = 0;      // taken off the price
  friend bool operator==(const QuantityBreak&, const QuantityBreak&) = default;
};

struct InventoryItemRecord {
  int price_code = 0;
  std::array<QuantityBreak, kQuantityBreaks> breaks{};
  std::array<double, kPriceColumns + 1> prices{};      // by column 1-5
  std::array<double, kPriceColumns + 1> quantities{};  // quantities 1-5
  double cost = 0;
  friend bool operator==(const InventoryItemRecord&, const InventoryItemRecord&) = default;
};

constexpr auto kQuantityBreakTable = record_table<QuantityBreak>(
    bind(&QuantityBreak::quantity, SingleField{0}), bind(&QuantityBreak::percent, Int16Field{4}));

constexpr auto kInventoryItemTable = record_table<InventoryItemRecord>(
    bind(&InventoryItemRecord::price_code, Int16Field{66}),
    bind(&InventoryItemRecord::breaks,
         entries(kQuantityBreakTable, {.count = kQuantityBreaks, .offset = 68, .stride = 6})),
    bind(&InventoryItemRecord::prices,
         entries(DoubleField{0}, {.first = 1, .count = kPriceColumns, .offset = 86, .stride = 8})),
    bind(&InventoryItemRecord::quantities,
         entries(DoubleField{0}, {.first = 1, .count = kPriceColumns, .offset = 178, .stride = 8})),
    bind(&InventoryItemRecord::cost, DoubleField{261}));

// Only the quantities, which are all the bill writes back into an item.
constexpr auto kItemQuantitiesTable = record_table<InventoryItemRecord>(
    bind(&InventoryItemRecord::quantities,
         entries(DoubleField{0}, {.first = 1, .count = kPriceColumns, .offset = 178, .stride = 8})));

namespace item_key {
constexpr SingleField kCount{0};         // record 1: the highest record in use
constexpr SingleField kItemRecord{0};
constexpr TextField kKey{4, 12};
constexpr std::size_t kKeyWidth = 12;
}  // namespace item_key

namespace price_code {
constexpr Int16Field kCount{0};  // record 1: the highest record in use
constexpr Int16Field kCode{0};
constexpr Int16Field percent(int column) { return Int16Field{33 + 2 * static_cast<std::size_t>(column - 1)}; }
}  // namespace price_code

// The three figures of a month's section that the bill adds to.
struct MonthlyUsage {
  double units_used = 0;
  double paper_cost = 0;
  double amount_billed = 0;
  friend bool operator==(const MonthlyUsage&, const MonthlyUsage&) = default;
};

namespace monthly_usage {
constexpr std::size_t kSectionWidth = 56;
constexpr std::size_t section_offset(int month) { return kSectionWidth * static_cast<std::size_t>(month - 1); }
}  // namespace monthly_usage

constexpr auto kMonthlyUsageTable = record_table<MonthlyUsage>(
    bind(&MonthlyUsage::units_used, DoubleField{0}), bind(&MonthlyUsage::paper_cost, DoubleField{8}),
    bind(&MonthlyUsage::amount_billed, DoubleField{16}));

}  // namespace shop::korvine
