// The demo shop's paper inventory, as the shop's inventory program keeps it in table_path: the
// items "ITEM.INV" with their prices, price codes, quantity breaks, quantities and costs, their
// key file "ITEMKEY.INV" in ascending order of the item number's text, the usage of each month
// "CURRENT.INV" and the price codes "PCODE.INV". The shop counts its paper in units of 500
// sheets (sheets_per_inventory_unit in COSTRATE.TXT). The bakery's holiday catalog is printed
// on item 2540, the 80# gloss text, whose breaks take 5 percent off above 4 units and 10 above
// 10; the dentists' postcards on item 310, the 100# gloss cover, priced by its price code 3.
// Their headers in the job file (written before, job_file.cpp) get the items' numbers here.
#include <string>
#include <vector>

#include "common/demo_shop/demo_shop_part.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "common/records/record_table_io.h"
#include "jobs/korvine/inventory_files.h"

namespace {

using namespace shop;
using korvine::InventoryItemRecord;
using korvine::QuantityBreak;

struct DemoItem {
  const char* key;  // the item number as the key file holds it
  std::int64_t record;
  const char* description;
  InventoryItemRecord item;
  double used_in_november;  // units, for the usage record
};

InventoryItemRecord item(int price_code, std::vector<QuantityBreak> breaks, std::array<double, 5> prices,
                         std::array<double, 5> quantities, double cost) {
  InventoryItemRecord r;
  r.price_code = price_code;
  for (std::size_t i = 0; i < breaks.size(); ++i) r.breaks[i] = breaks[i];
  for (std::size_t c = 0; c < 5; ++c) {
    r.prices[c + 1] = prices[c];
    r.quantities[c + 1] = quantities[c];
  }
  r.cost = cost;
  return r;
}

// Quantities 1-5: on order, reserved, on hand, allowed to open estimates, reorder point.
const std::vector<DemoItem> kItems = {
    {"1020", 4, "60# OFFSET WHITE 23X35", item(0, {{20, 4}}, {38.50, 36.00, 34.00, 32.00, 30.00}, {0, 0, 84, 12, 20}, 26.40), 16},
    {"2540", 2, "80# GLOSS TEXT 23X35", item(0, {{4, 5}, {10, 10}}, {64.61, 60.00, 57.50, 55.00, 52.00}, {10, 0, 42, 8, 10}, 46.15), 9},
    {"310", 5, "100# GLOSS COVER 23X35", item(3, {}, {0, 0, 0, 0, 0}, {0, 0, 18, 4, 6}, 60.75), 3},
    {"4410", 3, "24# BOND WHITE 17X22", item(1, {{50, 3}}, {0, 0, 0, 0, 0}, {0, 0, 140, 0, 40}, 9.80), 22},
    {"610", 6, "NCR 2-PART 17X22", item(5, {}, {0, 0, 0, 0, 0}, {0, 0, 25, 5, 10}, 41.00), 4},
};

struct DemoPriceCode {
  int code;
  const char* description;
  std::array<int, 5> percents;
};

const std::vector<DemoPriceCode> kPriceCodes = {
    {1, "COMMODITY BOND", {30, 25, 20, 15, 10}},
    {3, "COATED COVER", {35, 30, 25, 20, 15}},
    {5, "CARBONLESS", {40, 35, 30, 25, 20}},
};

constexpr Field kItemDescription{0, 30};  // the inventory program's own
constexpr int kNovember = 11;

void write_items(const std::string& dir) {
  RecordFile file;
  file.open(dir + std::string(korvine::kItemFileName), korvine::kItemRecordLength, OpenKind::Update);
  file.write(1);
  for (const DemoItem& d : kItems) {
    std::fill(file.buffer().begin(), file.buffer().end(), ' ');
    file.set_text(kItemDescription, d.description);
    korvine::kInventoryItemTable.save(d.item, file.buffer());
    file.write(d.record);
  }
}

void write_keys(const std::string& dir) {
  RecordFile file;
  file.open(dir + std::string(korvine::kItemKeyFileName), korvine::kItemKeyRecordLength, OpenKind::Update);
  file.set(korvine::item_key::kCount, static_cast<double>(kItems.size() + 1));
  file.write(1);
  std::int64_t record = 2;
  for (const DemoItem& d : kItems) {
    file.set(korvine::item_key::kItemRecord, static_cast<double>(d.record));
    file.set(korvine::item_key::kKey, d.key);
    file.write(record++);
  }
}

// Each item's usage so far this year: November's units and their cost.
void write_usage(const std::string& dir) {
  RecordFile file;
  file.open(dir + std::string(korvine::kMonthlyUsageFileName), korvine::kMonthlyUsageRecordLength,
            OpenKind::Update);
  for (const DemoItem& d : kItems) {
    std::fill(file.buffer().begin(), file.buffer().end(), 0);
    const korvine::MonthlyUsage november{d.used_in_november, d.used_in_november * d.item.cost, 0};
    korvine::kMonthlyUsageTable.save(
        november, file.buffer().subspan(korvine::monthly_usage::section_offset(kNovember),
                                        korvine::monthly_usage::kSectionWidth));
    file.write(d.record);
  }
}

void write_price_codes(const std::string& dir) {
  RecordFile file;
  file.open(dir + std::string(korvine::kPriceCodeFileName), korvine::kPriceCodeRecordLength, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), ' ');
  file.set(korvine::price_code::kCount, static_cast<double>(kPriceCodes.size() + 1));
  file.write(1);
  std::int64_t record = 2;
  for (const DemoPriceCode& p : kPriceCodes) {
    std::fill(file.buffer().begin(), file.buffer().end(), ' ');
    file.set(korvine::price_code::kCode, p.code);
    file.set_text(Field{2, 30}, p.description);
    for (int c = 1; c <= 5; ++c) file.set(korvine::price_code::percent(c), p.percents[static_cast<std::size_t>(c - 1)]);
    file.write(record++);
  }
}

// The job parts printed on the inventory's paper: job number, description, item.
struct DemoStock {
  float job_number;
  const char* description;
  float item;
};

const std::vector<DemoStock> kStocks = {
    {26125, "HOLIDAY CATALOG 16 PAGES", 2540},
    {26130, "REMINDER POSTCARDS 4X6", 310},
};

void set_stock_items(const std::string& dir) {
  RecordFile file;
  file.open(dir + std::string(kJobFileName), kJobFileRecordLength, OpenKind::Update);
  for (std::int64_t header : group_first_records(file.held_header_count(), kJobGroupSize)) {
    file.read(header);
    for (const DemoStock& stock : kStocks) {
      if (file.get(job_header::kJobNumber) == stock.job_number &&
          file.get(job_header::kJobDescription) == shop::demo::padded(stock.description, 25)) {
        file.set(job_header::kStockItemNumber, stock.item);
        file.write(header);
      }
    }
  }
}

void write_paper_inventory(const std::string& dir) {
  write_items(dir);
  write_keys(dir);
  write_usage(dir);
  write_price_codes(dir);
  set_stock_items(dir);
}

const shop::demo::DemoShopPart kPaperInventoryPart("44-paper-inventory", write_paper_inventory);

}  // namespace
