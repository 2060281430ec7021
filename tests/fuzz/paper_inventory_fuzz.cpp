// The paper inventory's files as the job costing opens them, finds a part's item by halving over
// the key file, prices the paper and bills its usage. The input is one of the four files (its
// first byte picks which); the others are a small inventory of two items. Where the input's keys
// stand in ascending order, as the inventory program writes them, the halving finds every one.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "jobs/korvine/paper_cost.h"
#include "jobs/korvine/paper_inventory.h"
#include "tests/fuzz/file_kinds.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/unit/korvine_inventory_files.h"

namespace {

using namespace shop;
using namespace shop::korvine;

constexpr std::int64_t kKeysSearched = 256;  // every key is searched the same way

void write_small_inventory(const std::string& folder) {
  InventoryItemRecord plain;
  plain.prices = {0, 12.5, 11, 10, 9, 8};
  plain.quantities = {0, 1, 2, 300, 400, 5};
  plain.breaks = {QuantityBreak{10, 5}, QuantityBreak{100, 10}, QuantityBreak{}};
  plain.cost = 6.25;
  InventoryItemRecord coded = plain;
  coded.price_code = 7;
  testing::write_test_items(folder + std::string(kItemFileName), {{2, plain}, {3, coded}});
  testing::write_test_item_keys(folder + std::string(kItemKeyFileName),
                                {{item_key_text(1), 2}, {item_key_text(2), 3}});
  testing::write_test_price_codes(folder + std::string(kPriceCodeFileName), {{7, {10, 20, 30, 40, 50}}});
}

// Every key the halving is asked for, and, when the keys ascend, that it finds each at its place.
void search_every_key(const PaperInventory& inventory) {
  RecordFile& keys = *inventory.keys;
  std::vector<std::string> texts;
  std::vector<std::int64_t> pointers;
  for (std::int64_t n = 2; n <= std::min(inventory.key_count, kKeysSearched); ++n) {
    keys.read(n);
    texts.push_back(keys.get(item_key::kKey));
    pointers.push_back(std::llround(static_cast<double>(keys.get(item_key::kItemRecord))));
  }
  const bool ascending = inventory.key_count <= kKeysSearched &&
                         std::adjacent_find(texts.begin(), texts.end(), std::greater_equal<>()) == texts.end();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<std::int64_t> found = search_item_key(keys, inventory.key_count, texts[i]);
    fuzz::require(!ascending || found == pointers[i], "the halving misses a key of an ascending key file");
  }
}

}  // namespace

SHOP_FUZZ_TARGET(paper_inventory) {
  const fuzz::Choice choice = fuzz::choose(input, std::size(fuzz::kInventoryFiles));
  const std::string& folder = fuzz::scratch_folder();
  fuzz::empty_scratch_folder();
  write_small_inventory(folder);
  fuzz::write_scratch_file(fuzz::kInventoryFiles[choice.kind].name, choice.rest);
  common_block().set_text(slot::kTablePath, folder);

  CostingRates rates;
  rates.sheets_per_inventory_unit = 500;
  rates.price_column = 2;
  rates.price_factors[rate_index::kPaper] = 1.5f;
  rates.cost_factors[rate_index::kPaper] = 1.1f;
  PaperInventory inventory;
  open_inventory(inventory, rates);
  if (inventory.on) {
    fuzz::require(inventory.key_count >= 2 && inventory.key_count <= inventory.keys->record_count_from_length(),
                  "a key count past the key file");
    search_every_key(inventory);

    CostingPart part;
    part.stock_price = 40;
    part.line(costing_line::kFirstPress).actual_materials = 100;
    part.line(costing_line::kFirstPress).estimated_materials = 90;
    for (double item_number : {1.0, 2.0, 3.0}) {
      std::optional<FoundItem> found = find_paper_item(inventory, item_number);
      if (!found) continue;
      fuzz::require(found->record_number >= 1 && found->record_number <= inventory.items->record_count_from_length(),
                    "an item found outside the item file");
      const PaperFactor factor = paper_factor(part, rates, inventory, found);
      try {
        post_paper_usage(inventory, *found, part, 25, rates, factor.inventory_factor);
      } catch (const ShopError& e) {
        fuzz::allow_only(e, {err::kOverflow});  // quantities or usage that no double holds
      }
    }
  }
  close_all_files();
}
