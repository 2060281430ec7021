/*
 * Opens the paper inventory files and finds the item a part's paper comes from. open_inventory
 * either fills the whole PaperInventory or turns the inventory off, and find_paper_item relies on
 * its flag, key count and file pointers. The lookup turns the item number into key text, halves
 * the key file down to the matching record and follows its pointer into the item file.
 */
#include "jobs/korvine/paper_inventory.h"

#include <algorithm>
#include <cmath>

#include "common/block/common_block.h"
#include "common/clock/clock.h"
#include "common/format/free_format.h"
#include "common/records/file_handles.h"
#include "common/records/file_names.h"
#include "common/records/record_table_io.h"

namespace shop::korvine {

namespace {

constexpr int kItemHandle = 3;
constexpr int kItemKeyHandle = 4;
constexpr int kMonthlyUsageHandle = 5;
constexpr int kPriceCodeHandle = 6;
constexpr std::int64_t kFirstKeyRecord = 2;

RecordFile& open_table(int handle, std::string_view name, std::size_t record_length) {
  RecordFile& file = file_handle(handle);
  file.open(join_path(common_block().table_path(), name), record_length, OpenKind::Update);
  return file;
}

// Called before the usage and price code files are opened, so two handles are enough to close. The
// rate is zeroed in the caller's rates and in the common block, so that both agree that there is
// no inventory.
void turn_off(PaperInventory& inventory, CostingRates& rates) {
  for (int handle : {kItemHandle, kItemKeyHandle}) file_handle(handle).close();
  inventory = PaperInventory{};
  rates.sheets_per_inventory_unit = 0;
  common_block().set_extension_single(costing_block::kSheetsPerInventoryUnit, 0);
}

std::vector<int> read_price_codes(RecordFile& file) {
  std::vector<int> codes;
  // An empty file has no header record to read the count from.
  if (file.length() == 0) return codes;
  file.read(1);
  // The count of the highest record in use, held to the records the file holds.
  const std::int64_t count = held_count(file.get(price_code::kCount), file.record_count_from_length());
  for (std::int64_t r = kFirstKeyRecord; r <= count; ++r) {
    file.read(r);
    // Codes are kept in record order without gaps, because inventory_base_factor works the record
    // number out from the position.
    codes.push_back(file.get(price_code::kCode));
  }
  return codes;
}

}  // namespace

void open_inventory(PaperInventory& inventory, CostingRates& rates) {
  RecordFile& items = open_table(kItemHandle, kItemFileName, kItemRecordLength);
  RecordFile& keys = open_table(kItemKeyHandle, kItemKeyFileName, kItemKeyRecordLength);
  if (items.length() == 0 || keys.length() == 0) return turn_off(inventory, rates);
  const std::int64_t key_count = keys.held_header_count();
  if (key_count < kFirstKeyRecord) return turn_off(inventory, rates);

  inventory.on = true;
  inventory.items = &items;
  inventory.keys = &keys;
  inventory.key_count = key_count;
  inventory.usage = &open_table(kMonthlyUsageHandle, kMonthlyUsageFileName, kMonthlyUsageRecordLength);
  // Taken once at opening, so a run that passes into a new month keeps posting to the month it
  // started in.
  inventory.month = today().month;
  inventory.price_codes = &open_table(kPriceCodeHandle, kPriceCodeFileName, kPriceCodeRecordLength);
  inventory.price_code_table = read_price_codes(*inventory.price_codes);
}

std::string item_key_text(double item_number) {
  std::string key = str_form(item_number).substr(1);
  // Pads a short number with blanks and cuts a long one, because the comparison with the stored
  // key takes length into account.
  key.resize(item_key::kKeyWidth, ' ');
  return key;
}

std::optional<std::int64_t> search_item_key(RecordFile& keys, std::int64_t key_count, std::string_view key_text) {
  // Reads key record n; its comparison with the key text (below 0: the text sorts before it).
  const auto compare_with = [&](std::int64_t n) {
    keys.read(n);
    return std::string_view(key_text).compare(keys.get(item_key::kKey));
  };
  const auto pointer = [&]() -> std::optional<std::int64_t> {
    return std::llround(static_cast<double>(keys.get(item_key::kItemRecord)));
  };

  // A single key needs its own case: the first middle below would be (2 - 1) / 2 + 1 = 1, the
  // header record, and the search would end without reading the key.
  if (key_count == kFirstKeyRecord) {
    if (compare_with(kFirstKeyRecord) == 0) return pointer();
    return std::nullopt;
  }
  std::int64_t lo = kFirstKeyRecord;
  std::int64_t hi = key_count;
  // For records 2 to 10 the search starts at 5; a key in record 10 is reached by way of 5, 7, 8, 9
  // and 10.
  std::int64_t mid = (key_count - 1) / 2 + 1;
  for (;;) {
    if (mid > hi || mid < kFirstKeyRecord) return std::nullopt;
    const int order = compare_with(mid);
    if (order == 0) return pointer();
    if (order > 0) {
      if (mid == hi) return std::nullopt;
      // With neighbouring bounds the halving would give lo again and never end, so hi is tried
      // directly. Setting both bounds to it makes a further mismatch stop the search.
      if (hi - lo == 1) {
        mid = lo = hi;
      } else {
        lo = mid;
        mid = (hi - lo) / 2 + lo;
      }
    } else {
      if (mid == lo) return std::nullopt;
      // Only lo is left below the middle, so it becomes the last record tried.
      if (mid - lo == 1) {
        mid = hi = lo;
      } else {
        hi = mid;
        mid = (hi - lo) / 2 + lo;
      }
    }
  }
}

std::optional<FoundItem> find_paper_item(PaperInventory& inventory, double item_number) {
  if (!inventory.on || !(item_number > 0)) return std::nullopt;
  const std::optional<std::int64_t> record =
      search_item_key(*inventory.keys, inventory.key_count, item_key_text(item_number));
  // A pointer outside the item file counts as not found, which keeps the load below within the
  // records the file holds.
  if (!record || *record < 1 || *record > inventory.items->record_count_from_length()) return std::nullopt;
  FoundItem found;
  found.record_number = *record;
  load_record(*inventory.items, *record, kInventoryItemTable, found.item);
  return found;
}

}  // namespace shop::korvine
