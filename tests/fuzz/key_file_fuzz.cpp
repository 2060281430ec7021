// A key file (the input, its first byte picking which of the layouts) as the look-up lists read
// it: the count in record 1 and the entries up to it, and as the record helpers read a record.
// A few hundred records show every way one can be damaged; the rest of a longer file is passed
// over, so the fuzzer tries more files instead.
#include <algorithm>

#include "common/records/customer_files.h"
#include "lookups/key_file.h"
#include "tests/fuzz/file_kinds.h"
#include "tests/fuzz/fuzz_input.h"

namespace {
constexpr std::int64_t kRecordsRead = 256;
}  // namespace

SHOP_FUZZ_TARGET(key_file) {
  using namespace shop;
  const fuzz::Choice choice = fuzz::choose(input, std::size(fuzz::kKeyFiles));
  const KeyFileLayout& layout = fuzz::kKeyFiles[choice.kind];
  const std::string path = fuzz::write_scratch_file(layout.name, choice.rest);
  KeyFile keys(path, layout.record_length, layout.key_width);
  for (std::int64_t n = kFirstKeyEntry; n <= std::min(keys.last_entry(), kRecordsRead); ++n) {
    const KeyEntry entry = keys.entry(n);
    fuzz::require(entry.key.size() == layout.key_width, "a key not of its layout's width");
  }

  RecordFile file;
  file.open(path, layout.record_length, OpenKind::SharedRead);
  const std::int64_t records = std::min(file.record_count_from_length(), kRecordsRead);
  for (std::int64_t r = 1; r <= records; ++r) {
    file.read(r);
    key_record_key(file, layout);
    try {
      key_record_number(file, layout);
    } catch (const ShopError& e) {
      // A record number that is no whole number; every other damaged record fails the same way.
      fuzz::allow_only(e, {err::kOverflow});
      break;
    }
  }
}
