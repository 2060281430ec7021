// The job costing's paper inventory: the key text of an item number, the halving search over key
// files of every size from one key up, the item found or not, the inventory switched on or off
// at start, the paper factor from the item's prices or its price code with the quantity breaks,
// and the usage a bill posts to the item and to the month of the run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/clock/clock.h"
#include "common/runtime/test_runtime.h"
#include "jobs/korvine/paper_cost.h"
#include "jobs/korvine/paper_inventory.h"
#include "tests/support/program_run.h"
#include "tests/unit/korvine_inventory_files.h"

namespace shop::korvine {
namespace {

using testing::read_whole_file;

// Brings a probe to the full key width, since the search is given the blank-padded form of a key
// rather than the bare number.
std::string padded(std::string text) {
  text.resize(item_key::kKeyWidth, ' ');
  return text;
}

// The other price columns hold distinct values, so reading the wrong column shows in the factor.
// The breaks are copied by position, so a caller must pass no more than the item record holds.
InventoryItemRecord item_with(int price_code, std::vector<QuantityBreak> breaks, double price_in_column_2,
                              double cost) {
  InventoryItemRecord item;
  item.price_code = price_code;
  for (std::size_t i = 0; i < breaks.size(); ++i) item.breaks[i] = breaks[i];
  item.prices = {0, 11, price_in_column_2, 33, 44, 55};
  item.quantities = {0, 10, 20, 300, 400, 50};
  item.cost = cost;
  return item;
}

// Points the table path at the runtime's own directory, so each test works on its own files. The
// sheets per unit are set to 500 both in the rates and in the common block, because open_inventory
// clears both when the inventory is off.
class PaperInventoryTest : public ::testing::Test {
 protected:
  PaperInventoryTest() {
    common_block().set_text(slot::kTablePath, rt_.dir());
    rates_.sheets_per_inventory_unit = 500;
    rates_.price_column = 2;
    rates_.cost_factors[rate_index::kPaper] = 1;
    rates_.price_factors[rate_index::kPaper] = 1.3f;
    common_block().set_extension_single(costing_block::kSheetsPerInventoryUnit, 500);
  }

  // Items 250 (record 2), 1234 (record 3) and a key, 777, that points past the item file.
  void write_shop_inventory() {
    // Item 250 carries its own prices, while 1234 has a price of 0 and relies on price code 7. The
    // keys are in text order, which the halving search needs: "1234" comes before "250". Key 777
    // points at record 9 of a file that ends at record 3.
    testing::write_test_items(file(kItemFileName), {{2, item_with(0, {}, 45, 20)}, {3, item_with(7, {}, 0, 0)}});
    testing::write_test_item_keys(file(kItemKeyFileName), {{"1234", 3}, {"250", 2}, {"777", 9}});
    testing::write_test_price_codes(file(kPriceCodeFileName), {{4, {1, 2, 3, 4, 5}}, {7, {10, 25, 40, 55, 70}}});
  }

  std::string file(std::string_view name) const { return rt_.file(name); }

  TestRuntime rt_;
  CostingRates rates_;
  PaperInventory inventory_;
};

// A fraction is kept, a whole number gets no decimal point, and 100000 is written out in full
// rather than with an exponent. The text must match the stored key exactly or the item is not
// found.
TEST(ItemKeyText, IsTheNumberWithoutItsSignBlankPaddedToTwelve) {
  const std::pair<double, const char*> cases[] = {
      {1234, "1234        "}, {12.5, "12.5        "}, {7, "7           "}, {100000, "100000      "}};
  for (const auto& [number, text] : cases) EXPECT_EQ(item_key_text(number), text) << number;
}

// Key files of 1 to 12 keys: each key is found with its own record pointer, whatever its place,
// and texts before, between and after the keys are not.
TEST_F(PaperInventoryTest, TheHalvingSearchFindsEveryKeyAndNoOther) {
  for (int n = 1; n <= 12; ++n) {
    std::vector<std::pair<std::string, std::int64_t>> keys;
    // The pointers fall as the keys rise, so a search that returned the key's own position instead
    // of the stored pointer would fail. All keys have four digits, which makes their text order
    // the same as their numeric order.
    for (int i = 0; i < n; ++i) keys.push_back({std::to_string(1000 + 10 * i), 100 - i});
    testing::write_test_item_keys(file(kItemKeyFileName), keys);
    RecordFile key_file;
    key_file.open(file(kItemKeyFileName), kItemKeyRecordLength, OpenKind::Update);
    // Keys start in record 2, so the highest record in use is one more than the number of keys.
    const std::int64_t count = n + 1;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(search_item_key(key_file, count, padded(keys[i].first)), std::optional<std::int64_t>(100 - i))
          << n << " keys, key " << keys[i].first;
      // Adding 5 lands between two neighbouring keys, or past the last one: with keys 1000 and
      // 1010 the probes are 1005 and 1015.
      EXPECT_EQ(search_item_key(key_file, count, padded(std::to_string(1005 + 10 * i))), std::nullopt)
          << n << " keys, after " << keys[i].first;
    }
    EXPECT_EQ(search_item_key(key_file, count, padded("0999")), std::nullopt) << n;
    EXPECT_EQ(search_item_key(key_file, count, padded("999")), std::nullopt) << n;  // sorts after "1..."
  }
}

TEST_F(PaperInventoryTest, TheItemIsFoundThroughItsKeyOrNotAtAll) {
  write_shop_inventory();
  open_inventory(inventory_, rates_);
  ASSERT_TRUE(inventory_.on);

  // The result carries the record number along with the item, because post_paper_usage later
  // writes the item back and adds to the monthly usage.
  const std::optional<FoundItem> found = find_paper_item(inventory_, 1234);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->record_number, 3);
  EXPECT_EQ(found->item.price_code, 7);
  ASSERT_TRUE(find_paper_item(inventory_, 250));
  EXPECT_EQ(find_paper_item(inventory_, 250)->item.prices[2], 45);
  // Each number fails in its own way: 777 has a key but no item record behind it, 555 has no key,
  // and neither 0 nor a negative number may match, even though 1234 itself exists.
  for (double item_number : {777.0, 555.0, 0.0, -1234.0}) {
    EXPECT_EQ(find_paper_item(inventory_, item_number), std::nullopt) << item_number;
  }
  // The switch alone decides here: the key and item files are unchanged, yet the same item is no
  // longer found.
  inventory_.on = false;
  EXPECT_EQ(find_paper_item(inventory_, 1234), std::nullopt);
}

TEST_F(PaperInventoryTest, TheInventoryOpensWithItsPriceCodesAndTheMonthOfTheRun) {
  // The date must be in place and the clock reset before open_inventory runs, since that call
  // takes the month, here 3, from the clock.
  rt_.env().set_variable("SHOP_TODAY", "2026-03-15");
  reset_clock();
  write_shop_inventory();
  open_inventory(inventory_, rates_);
  EXPECT_TRUE(inventory_.on);
  // The count is the highest record in use, so three keys give 4. It is the value that
  // search_item_key expects as its count.
  EXPECT_EQ(inventory_.key_count, 4);
  // Only the codes are held in the table, in file order. Code 7 is the second entry and sits in
  // record 3, because record 1 holds the count.
  EXPECT_EQ(inventory_.price_code_table, (std::vector<int>{4, 7}));
  EXPECT_EQ(inventory_.month, 3);
  EXPECT_EQ(rates_.sheets_per_inventory_unit, 500);
}

// An empty item or key file, or a key file without keys, turns the inventory off for the run and
// for the programs after it; a missing price code file is no price code.
TEST_F(PaperInventoryTest, WithoutItemsOrKeysTheInventoryIsOff) {
  struct Case {
    const char* what;
    bool items, keys;
    std::vector<std::pair<std::string, std::int64_t>> key_list;
  };
  const Case cases[] = {{"no item file", false, true, {{"1234", 2}}},
                        {"no key file", true, false, {}},
                        {"a key file without keys", true, true, {}}};
  for (const Case& c : cases) {
    // Files of the previous case would otherwise carry over and hide the one that is meant to be
    // missing. Removing a file that does not exist is no error, so the first case passes through
    // here too.
    std::filesystem::remove(file(kItemFileName));
    std::filesystem::remove(file(kItemKeyFileName));
    if (c.items) testing::write_test_items(file(kItemFileName), {{2, item_with(0, {}, 45, 20)}});
    if (c.keys) testing::write_test_item_keys(file(kItemKeyFileName), c.key_list);
    PaperInventory inventory;
    // open_inventory sets the sheets per unit to 0 when it turns the inventory off. The copy keeps
    // the fixture's 500 intact for the next case, and the common block's value is set again for
    // the same reason.
    CostingRates rates = rates_;
    common_block().set_extension_single(costing_block::kSheetsPerInventoryUnit, 500);
    open_inventory(inventory, rates);
    EXPECT_FALSE(inventory.on) << c.what;
    EXPECT_EQ(rates.sheets_per_inventory_unit, 0) << c.what;
    EXPECT_EQ(common_block().extension_single(costing_block::kSheetsPerInventoryUnit), 0) << c.what;
    EXPECT_EQ(find_paper_item(inventory, 1234), std::nullopt) << c.what;
  }
  // With one item and one key the inventory is on, although no price code file was written in this
  // test. The empty table is then a normal state, not a reason to switch off.
  testing::write_test_items(file(kItemFileName), {{2, item_with(0, {}, 45, 20)}});
  testing::write_test_item_keys(file(kItemKeyFileName), {{"250", 2}});
  PaperInventory inventory;
  open_inventory(inventory, rates_);
  EXPECT_TRUE(inventory.on);
  EXPECT_TRUE(inventory.price_code_table.empty());
}

TEST_F(PaperInventoryTest, TheBaseFactorComesFromThePriceColumnOrThePriceCode) {
  write_shop_inventory();
  open_inventory(inventory_, rates_);
  struct Case {
    const char* what;
    InventoryItemRecord item;
    float column;
    float factor;
  };
  // The factor is price over cost, 45 / 20 = 2.25, unless the item has a price code; then it is 1
  // plus the column's percentage, 25 giving 1.25, and the item's prices are not used. A result of
  // 0 means that no factor could be had, including for a cost of 0, where dividing is avoided.
  const Case cases[] = {
      {"price 45 over cost 20", item_with(0, {}, 45, 20), 2, 2.25f},
      {"a cost of 0", item_with(0, {}, 45, 0), 2, 0},
      {"price code 7, column 2: 25 percent", item_with(7, {}, 45, 20), 2, 1.25f},
      {"price code 7, column 5: 70 percent", item_with(7, {}, 45, 20), 5, 1.7f},
      {"a price code not in the file", item_with(9, {}, 45, 20), 2, 0},
      {"no price column 6", item_with(0, {}, 45, 20), 6, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(inventory_base_factor(c.item, c.column, inventory_), c.factor) << c.what;
  }
}

// A break counts only when the units exceed it: 1000 units do not reach the break at 1000 and get
// the 5 percent of the break at 500, hence 0.95. The breaks are deliberately out of order, so the
// result may not depend on their sequence.
TEST(QuantityBreaks, TheLargestPercentageBelowTheUnitsUsedIsTakenOff) {
  InventoryItemRecord item;
  item.breaks = {QuantityBreak{500, 5}, QuantityBreak{1000, 8}, QuantityBreak{200, 3}};
  const std::pair<double, float> cases[] = {
      {1200, 0.92f}, {1000, 0.95f}, {501, 0.95f}, {500, 0.97f}, {200, 1}, {0, 1}};
  for (const auto& [units, factor] : cases) EXPECT_FLOAT_EQ(take_quantity_breaks(1, item, units), factor) << units;
  // Breaks with a percentage of 0 or below change nothing, so the factor 2 comes back as it was,
  // even with 1200 units used.
  item.breaks = {QuantityBreak{100, 0}, QuantityBreak{0, -5}, QuantityBreak{}};
  EXPECT_FLOAT_EQ(take_quantity_breaks(2, item, 1200), 2);
}

TEST_F(PaperInventoryTest, ThePaperFactorIsTheInventorysOrThePaperRates) {
  write_shop_inventory();
  open_inventory(inventory_, rates_);
  CostingPart part;
  part.stock_price = 20;  // per 1,000 sheets: 10.00 a unit of 500 sheets
  part.line(costing_line::kFirstPress).actual_materials = 60;  // 6 units
  // Six units pass the break at 5 but not the one at 6, so the 50 percent must not be taken: 2.25
  // * 0.8 = 1.8.
  InventoryItemRecord item = item_with(0, {QuantityBreak{5, 20}, QuantityBreak{6, 50}}, 45, 20);

  const auto expect_factor = [&](const std::optional<FoundItem>& found, float factor, float inventory_factor) {
    const PaperFactor f = paper_factor(part, rates_, inventory_, found);
    EXPECT_FLOAT_EQ(f.factor, factor);
    EXPECT_FLOAT_EQ(f.inventory_factor, inventory_factor);
  };
  // Without an item the paper rate of 1.3 applies, and the inventory factor of 0 tells the caller
  // that the inventory did not set the price. An item whose price code is unknown ends the same
  // way.
  expect_factor(std::nullopt, 1.3f, 0);
  expect_factor(FoundItem{2, item}, 1.8f, 1.8f);  // 2.25, less the 20% of the break at 5 units
  expect_factor(FoundItem{2, item_with(9, {}, 45, 20)}, 1.3f, 0);
  part.stock_price = 0;  // no units can be counted: no break applies
  expect_factor(FoundItem{2, item}, 2.25f, 2.25f);
}

// The base constructor has already set the paths and rates when this one runs. The usage file is
// written before open_inventory, and the month is then set by hand so that the tests do not depend
// on the clock.
class PaperUsageTest : public PaperInventoryTest {
 protected:
  PaperUsageTest() {
    write_shop_inventory();
    // Month 3 of item 3's usage holds 1, 2 and 3 so far; every other byte is filler.
    RecordFile usage;
    usage.open(file(kMonthlyUsageFileName), kMonthlyUsageRecordLength, OpenKind::Update);
    for (std::int64_t r = 1; r <= 3; ++r) {
      testing::fill(usage, testing::kInventoryFiller);
      if (r == 3) {
        // An item's usage is kept under its own record number, so record 3 belongs to item 1234.
        // The month's section starts with three doubles of 8 bytes each.
        for (int d = 0; d < 3; ++d) usage.set_double(Field{monthly_usage::section_offset(3) + 8 * d, 8}, d + 1);
      }
      usage.write(r);
    }
    usage.close();
    open_inventory(inventory_, rates_);
    inventory_.month = 3;

    part_.stock_price = 20;
    CostingLine& paper = part_.line(costing_line::kFirstPress);
    paper.actual_materials = 40;     // 2,000 sheets billed
    paper.estimated_materials = 30;  // 1,500 sheets allowed
  }

  CostingPart part_;
};

TEST_F(PaperUsageTest, ABillTakesTheUnitsUsedOutOfTheItemAndAddsThemToTheMonth) {
  // Both files are compared whole, with only the expected bytes replaced, so a write that disturbs
  // the filler or a neighbouring record fails the test.
  const std::string items_before = read_whole_file(file(kItemFileName));
  const std::string usage_before = read_whole_file(file(kMonthlyUsageFileName));
  std::optional<FoundItem> found = find_paper_item(inventory_, 1234);
  ASSERT_TRUE(found);
  // 2,000 sheets billed and 500 used unbilled at 500 sheets a unit: 5 units used.
  post_paper_usage(inventory_, *found, part_, 500, rates_, 1.5f);

  std::string items = items_before;
  const std::size_t item_at = 2 * kItemRecordLength;
  // Units used are (2,000 + 500) / 500 = 5 and come off the third quantity. The fourth loses the 3
  // units that were allowed by the estimate, not the units used. Record 3 starts at two record
  // lengths because records count from 1.
  const double quantities[] = {10, 20, 295, 397, 50};  // 300 - 5; 400 - 1,500 / 500
  std::memcpy(&items[item_at + 178], quantities, sizeof quantities);
  EXPECT_EQ(read_whole_file(file(kItemFileName)), items);

  std::string usage = usage_before;
  // The month gains 5 units, then the 40 billed plus 10 for the 500 unbilled sheets at 20 per
  // 1,000, then 40 at the factor 1.5. That last factor is the one passed to the call, not the 1.3
  // of the rates. The section ends up holding 6, 52 and 63.
  const double month[] = {1 + 5.0, 2 + 40 + 500 * 20 / 1000.0, 3 + 40 * 1 * 1.5};
  std::memcpy(&usage[2 * kMonthlyUsageRecordLength + monthly_usage::section_offset(3)], month, sizeof month);
  EXPECT_EQ(read_whole_file(file(kMonthlyUsageFileName)), usage);
}

TEST_F(PaperUsageTest, AStockWithoutAPricePostsNoUsage) {
  const std::string items_before = read_whole_file(file(kItemFileName));
  const std::string usage_before = read_whole_file(file(kMonthlyUsageFileName));
  // Sheets are worked out from amounts divided by the stock price, so a price of 0 leaves nothing
  // to count. The 500 unbilled sheets are not posted either, and both files must stay byte for
  // byte the same.
  part_.stock_price = 0;
  std::optional<FoundItem> found = find_paper_item(inventory_, 1234);
  ASSERT_TRUE(found);
  post_paper_usage(inventory_, *found, part_, 500, rates_, 1.5f);
  EXPECT_EQ(read_whole_file(file(kItemFileName)), items_before);
  EXPECT_EQ(read_whole_file(file(kMonthlyUsageFileName)), usage_before);
}

}  // namespace
}  // namespace shop::korvine
