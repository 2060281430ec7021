/*
 * Shows a long list a page at a time and turns keys into a new page start, a picked value or
 * nothing. The caller supplies callbacks that turn an entry number into an item or into nothing,
 * and a search text into an entry. The loop holds a single piece of state, the entry its page
 * starts from, and builds the page afresh on every turn. The bisection helper is there for callers
 * whose entries are in order.
 */
#include "lookups/paged_list.h"

#include <algorithm>
#include <vector>

#include "common/console/keys.h"
#include "common/window_kit/window_kit.h"

namespace shop {

namespace {

constexpr int kSearchRow = 20;
constexpr int kSearchPromptColumn = 2;
constexpr int kSearchFieldColumn = 55;
// wk_edit_field's settings for the search field: no option bits that matter, ESC ends it.
constexpr int kSearchFieldOptions = 0x2020;
constexpr int kSearchFieldExitKeys = wk_exit_key::kEsc;

std::string ask_search_text(const PagedList& list) {
  wk_print_at(kListWindow, kSearchPromptColumn, kSearchRow, kListWindowAttribute,
              list.search_prompt);
  wk_locate(kListWindow, search_field_column(list.search_width), kSearchRow);
  const WkEditResult edited =
      wk_edit_field(kListWindow, std::string(static_cast<std::size_t>(list.search_width), ' '),
                    0, kSearchFieldOptions, kSearchFieldExitKeys, "");
  // ENTER or ESC, the search runs with what was typed.
  return search_text(edited.text);
}

}  // namespace

int search_field_column(int width) {
  return std::max(0, std::min(kSearchFieldColumn, kListWindowInnerWidth - width));
}

std::string search_text(const std::string& typed) {
  std::string text = typed;
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  // For a text of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::int64_t first_entry_not_before(std::int64_t first, std::int64_t last,
                                    const std::function<bool(std::int64_t)>& is_before) {
  std::int64_t low = first;
  // One past the end stands for "none". With entries 1 to 4 and is_before true for 1 and 2,
  // low..high goes 1..5, 1..3, 3..3 and the result is 3. An empty range gives first without
  // calling is_before.
  std::int64_t high = last + 1;  // the answer lies in low..high
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    if (is_before(middle)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

std::optional<std::int64_t> run_paged_list(const PagedList& list, const ListLayout& layout) {
  const PickListShape shape{4, 1, 67, layout.list_height, 1};
  // An empty list ends here, before a window opens; the clamp after a search also relies on
  // page_top not exceeding last_entry.
  if (list.page_top > list.last_entry) return std::nullopt;
  std::int64_t page_first = list.page_top;
  for (;;) {
    open_list_window(list.window_title);
    show_paged_list_help(layout);

    std::vector<std::string> texts;
    // Runs parallel to texts: hidden entries are left out of both, so a picked item's index is not
    // its distance from page_first.
    std::vector<std::int64_t> values;
    const std::int64_t from = std::max(page_first, list.page_top);
    const std::int64_t to = std::min(page_first + kPageEntries - 1, list.last_entry);
    for (std::int64_t entry = from; entry <= to; ++entry) {
      if (std::optional<PagedItem> item = list.item(entry)) {
        texts.push_back(std::move(item->text));
        values.push_back(item->value);
      }
    }
    // A page of hidden entries is passed over forwards, even when F2 led to it, so the pick list
    // is never run without items.
    if (texts.empty()) {
      page_first += kPageStep;
      if (page_first > list.last_entry) return std::nullopt;
      continue;
    }

    const PickListOutcome outcome =
        run_pick_list(texts, 1, shape, {keys::kF1, keys::kF2, keys::kF3});
    if (outcome.chosen) return values[static_cast<std::size_t>(outcome.item)];
    switch (outcome.key) {
      case keys::kF1:
        // With 16 entries, F1 on page 1 shows entry 16 alone, and F1 again moves to 31 and leaves
        // the list.
        page_first += kPageStep;
        if (page_first > list.last_entry) return std::nullopt;
        break;
      case keys::kF2:
        page_first = std::max(page_first - kPageStep, list.page_top);
        break;
      case keys::kF3:
        // A search may answer last_entry + 1 for "none"; the clamp then shows the last entry.
        page_first =
            std::clamp(list.search(ask_search_text(list)), list.page_top, list.last_entry);
        break;
      default:  // ESC
        return std::nullopt;
    }
  }
}

}  // namespace shop
