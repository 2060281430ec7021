/*
 * Turns the entries of a key file into lines of text from the data records they point to, and lets
 * run_paged_list show, search and pick them. One callback builds the item for an entry, the other
 * finds the entry for a search text. Both hold locals of pick_by_key_file by reference, so they
 * must not be kept beyond that call.
 */
#include "lookups/key_file_list.h"

#include <algorithm>

#include "lookups/key_file.h"
#include "lookups/list_window.h"
#include "lookups/paged_list.h"

namespace shop {

namespace {

// Leading blank keys are compared with blanks as long as the record less a 4-byte record number,
// so in the vendor key files (2-byte numbers) a key of blanks is longer and is shown.
constexpr std::size_t kBlankKeyOffset = 4;

// Stops at the first greater key, which is enough because keys ascend. With records of 24 bytes
// the comparison uses 20 blanks: a blank key of 20 equals them and is skipped, one of 22 is longer
// and ends the loop. If no key is greater, the result is last_entry() + 1, which the caller tests
// for.
std::int64_t first_entry_after_blank_keys(KeyFile& keys) {
  const std::string blanks(
      keys.record_length() > kBlankKeyOffset ? keys.record_length() - kBlankKeyOffset : 0, ' ');
  std::int64_t n = kFirstKeyEntry;
  while (n <= keys.last_entry() && keys.entry(n).key <= blanks) ++n;
  return n;
}

}  // namespace

std::string key_file_list_item(const RecordFile& data_file, const std::array<Field, 3>& display) {
  static constexpr std::array<const char*, 3> kAfter = {" ", "  ", ""};
  std::string item;
  for (std::size_t i = 0; i < display.size(); ++i) {
    if (display[i].width == kFilterOnlyWidth) continue;
    item += data_file.get_text(display[i]) + kAfter[i];
  }
  return item;
}

PickResult pick_by_key_file(const KeyFileList& list, RecordFile& data_file) {
  PickResult result;
  KeyFile keys(list.key_file, list.key_record_length, list.key_length);
  if (keys.last_entry() < kFirstKeyEntry) return result;
  const std::int64_t page_top = first_entry_after_blank_keys(keys);
  if (page_top > keys.last_entry()) return result;

  PagedList paged;
  paged.window_title = "View by " + list.title;
  paged.page_top = page_top;
  paged.last_entry = keys.last_entry();
  paged.item = [&](std::int64_t n) -> std::optional<PagedItem> {
    const KeyEntry entry = keys.entry(n);
    // Checked before the read, so a damaged entry is left out of the list instead of reaching
    // data_file.read.
    if (!is_data_record(entry.record, data_file)) return std::nullopt;
    data_file.read(entry.record);
    if (!list.filter.empty() && data_file.get_text(list.display[0]) != list.filter) {
      return std::nullopt;
    }
    return PagedItem{key_file_list_item(data_file, list.display), entry.record};
  };
  paged.search_prompt = "Enter Part of All of " + list.title + " for Search: ";
  paged.search_width = static_cast<int>(list.key_length);
  paged.search = [&](const std::string& text) {
    const std::int64_t found =
        first_entry_not_before(page_top, keys.last_entry(), [&](std::int64_t n) {
          // Cutting the key to the length of the text makes a key that begins with it compare
          // equal, hence not before it. For "SMI", "SMALL" is cut to "SMA" and passed over, while
          // "SMITH" is cut to "SMI" and found.
          return keys.entry(n).key.substr(0, text.size()) < text;
        });
    return std::min(found, keys.last_entry());
  };

  if (const std::optional<std::int64_t> picked = run_paged_list(paged, list_layout())) {
    result.picked_record = *picked;
    result.pick_status = *picked > 0 ? 1 : 0;
  }
  return result;
}

}  // namespace shop
