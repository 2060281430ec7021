#pragma once
// Small paper inventory files for the job costing's tests: items, their key file, price codes.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/records/record_file.h"
#include "common/records/record_table_io.h"
#include "jobs/korvine/inventory_files.h"

namespace shop::testing {

// Filler of the bytes the job costing does not name, so that a write touching them shows.
constexpr std::uint8_t kInventoryFiller = 0xA5;

inline void fill(RecordFile& file, std::uint8_t byte) {
  for (std::uint8_t& b : file.buffer()) b = byte;
}

// Items at their record numbers; the records between them are filler.
inline void write_test_items(const std::string& path,
                             const std::vector<std::pair<std::int64_t, korvine::InventoryItemRecord>>& items) {
  RecordFile file;
  file.open(path, korvine::kItemRecordLength, OpenKind::Update);
  std::int64_t last = 1;
  for (const auto& [record, item] : items) last = std::max(last, record);
  for (std::int64_t r = 1; r <= last; ++r) {
    fill(file, kInventoryFiller);
    file.write(r);
  }
  for (const auto& [record, item] : items) save_record(file, record, korvine::kInventoryItemTable, item);
  file.close();
}

// Keys in records 2, 3, ... as given (a test gives them in ascending order of their text), each
// with the item record it points at; record 1 holds the highest record in use.
inline void write_test_item_keys(const std::string& path,
                                 const std::vector<std::pair<std::string, std::int64_t>>& keys) {
  RecordFile file;
  file.open(path, korvine::kItemKeyRecordLength, OpenKind::Update);
  fill(file, 0);
  file.set(korvine::item_key::kCount, static_cast<double>(keys.size() + 1));
  file.write(1);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    file.set(korvine::item_key::kItemRecord, static_cast<double>(keys[i].second));
    file.set(korvine::item_key::kKey, keys[i].first);
    file.write(static_cast<std::int64_t>(i + 2));
  }
  file.close();
}

// Price codes in records 2, 3, ..., each with its five column percentages.
struct TestPriceCode {
  int code;
  std::vector<int> percents;
};

inline void write_test_price_codes(const std::string& path, const std::vector<TestPriceCode>& codes) {
  RecordFile file;
  file.open(path, korvine::kPriceCodeRecordLength, OpenKind::Update);
  fill(file, ' ');
  file.set(korvine::price_code::kCount, static_cast<double>(codes.size() + 1));
  file.write(1);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    fill(file, ' ');
    file.set(korvine::price_code::kCode, codes[i].code);
    for (std::size_t c = 0; c < codes[i].percents.size(); ++c) {
      file.set(korvine::price_code::percent(static_cast<int>(c + 1)), codes[i].percents[c]);
    }
    file.write(static_cast<std::int64_t>(i + 2));
  }
  file.close();
}

}  // namespace shop::testing
