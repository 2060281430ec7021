#pragma once
// Key files for the demo shop's payables and vendor files, which the shop's accounting programs
// (not part of this suite) would keep: keys in ascending byte order from record 2, record 1 the
// count (keys + 1) and blanks.
#include <cstdint>
#include <string>
#include <vector>

#include "common/records/customer_files.h"

namespace shop::demo {

struct DemoKey {
  std::int64_t record = 0;  // in the data file
  std::string key;          // as built, the layout's key width
};

// Writes dir + layout.name from the keys (equal keys keep the order given).
void write_demo_key_file(const std::string& dir, const KeyFileLayout& layout,
                         std::vector<DemoKey> keys);

}  // namespace shop::demo
