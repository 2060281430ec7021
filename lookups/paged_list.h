#pragma once
// The paging that the key-file lists and the sorted lists share: pages of 16 entries shown in the
// list window, F1 and F2 moving by 15 (the last entry of a page is the first of the next), F3
// searching, ENTER picking and ESC leaving.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "lookups/list_window.h"

namespace shop {

constexpr std::int64_t kPageEntries = 16;
constexpr std::int64_t kPageStep = 15;

// An item shown on a page and what picking it gives the caller.
struct PagedItem {
  std::string text;
  std::int64_t value = 0;
};

struct PagedList {
  std::string window_title;
  // The first entry that may be shown (`page_top`) and the last one; entries are numbered by the
  // caller (key-file entries from 2, table positions from 1).
  std::int64_t page_top = 1;
  std::int64_t last_entry = 0;
  // The item of an entry, or nullopt when the entry is not shown.
  std::function<std::optional<PagedItem>(std::int64_t entry)> item;
  // F3: the prompt printed at column 2 of row 20, the width of the search field, and the entry
  // to show the page from for the typed text (upper-cased, trailing blanks dropped). The result
  // is kept within page_top to last_entry.
  std::string search_prompt;
  int search_width = 1;
  std::function<std::int64_t(const std::string& text)> search;
};

// Pages through the list from page_top until the user picks an item (its value) or leaves it
// (nullopt): ESC, F1 past the last entry, or pages that show no item up to the end.
std::optional<std::int64_t> run_paged_list(const PagedList& list, const ListLayout& layout);

// Bisection: the first entry from first to last for which is_before(entry) is false, or last + 1
// when there is none. is_before must be true for a leading run of entries and false after it.
// Never looks at an entry outside first to last.
std::int64_t first_entry_not_before(std::int64_t first, std::int64_t last,
                                    const std::function<bool(std::int64_t)>& is_before);

// The search text as the lists use it: letters a-z upper-cased, trailing blanks dropped.
std::string search_text(const std::string& typed);

// The column at which a search field of the width starts: column 55, or further left so that it
// ends inside the list window.
int search_field_column(int width);

}  // namespace shop
