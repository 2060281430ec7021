#pragma once
// The paper inventory as the job costing keeps it: its four files (inventory_files.h), open
// from the start to the end of the run once the inventory is on, the codes of the price code
// file, and the month of the run to which the bills post their usage.
//
// The inventory is on when the block's sheets_per_inventory_unit is above 0 at start and the
// item and key files hold items; otherwise it is off for the whole run, and an empty item or
// key file, or a key file without keys, sets sheets_per_inventory_unit to 0 in the block too,
// so the next programs find it off.
//
// A part's stock names its item by number (header bytes 121-124). The item is found in the key
// file by halving: each step reads one key record and compares its text with the item number's
// (item_key_text). Every key, also the only one of a key file with a single key, points at its
// item's record in "ITEM.INV".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/block/costing_rates.h"
#include "common/records/record_file.h"
#include "jobs/korvine/inventory_files.h"

namespace shop::korvine {

struct PaperInventory {
  bool on = false;
  RecordFile* items = nullptr;
  RecordFile* keys = nullptr;
  RecordFile* usage = nullptr;
  RecordFile* price_codes = nullptr;
  std::int64_t key_count = 0;     // the highest key record in use (2 = one key)
  // The codes of the price code file's records 2, 3, ...: element i is record i + 2.
  std::vector<int> price_code_table;
  int month = 0;                  // of the run, 1-12
};

// An item found in the inventory: its record in "ITEM.INV" (and in "CURRENT.INV") and what the
// record holds.
struct FoundItem {
  std::int64_t record_number = 0;
  InventoryItemRecord item;
  friend bool operator==(const FoundItem&, const FoundItem&) = default;
};

// At start, when rates.sheets_per_inventory_unit is above 0: opens the four files in table_path
// (update, writing denied to others) on handles 3 to 6, reads the key count and the price
// codes, and takes today's month. With an empty item or key file, or fewer than one key, it
// closes what it opened and turns the inventory off (rates and block alike).
void open_inventory(PaperInventory& inventory, CostingRates& rates);

// The key text of an item number: the number as the shop writes it, without the blank of its
// sign, padded with blanks to 12 characters ("1234" and eight blanks).
std::string item_key_text(double item_number);

// The record number in "ITEM.INV" that the key of that text points at, found by halving over
// key records 2 to key_count; none when no key has the text.
std::optional<std::int64_t> search_item_key(RecordFile& keys, std::int64_t key_count, std::string_view key_text);

// The part's stock item: none when the inventory is off, the item number is 0 or less, no key
// holds it, or its key points at no record of the item file; else the item's record, read.
std::optional<FoundItem> find_paper_item(PaperInventory& inventory, double item_number);

}  // namespace shop::korvine
