/*
 * Sorts its own copy of the keys, writes one key per record, and fills in the count record last.
 */
#include "lookups/demo_shop/demo_key_files.h"

#include <algorithm>

#include "common/records/record_file.h"

namespace shop::demo {

void write_demo_key_file(const std::string& dir, const KeyFileLayout& layout,
                         std::vector<DemoKey> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const DemoKey& a, const DemoKey& b) { return a.key < b.key; });
  RecordFile file;
  file.open(dir + std::string(layout.name), layout.record_length, OpenKind::Update);
  std::int64_t record = 2;
  for (const DemoKey& key : keys) {
    set_key_record(file, layout, key.record, key.key);
    file.write(record++);
  }
  // The count is also the number of the last key record: three keys fill records 2 to 4 and store
  // 4, no keys store 1.
  set_key_count_record(file, layout, static_cast<std::int64_t>(keys.size()) + 1);
  file.write(1);
  file.close();
}

}  // namespace shop::demo
