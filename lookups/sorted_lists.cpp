/*
 * Loads a table file into memory, asks for an order and hands the table to the shared pager, with
 * a search that suits that order. One variant keeps its sorted table in a static cache between
 * calls; the other reads its table anew and leaves it in file order unless descriptions are
 * chosen. Table entries remember their record number, so a pick is read again from the file and
 * its result does not come from the copy in memory. The file therefore has to stay open until
 * paging ends.
 */
#include "lookups/sorted_lists.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/console/console.h"
#include "common/format/free_format.h"
#include "common/records/encoding.h"
#include "common/window_kit/window_kit.h"
#include "lookups/leased_file.h"
#include "lookups/list_window.h"
#include "lookups/number_text.h"
#include "lookups/paged_list.h"

namespace shop {

namespace {

// kNone means that no order was chosen; in the cache it also marks a table that has not been
// sorted yet.
enum class Order { kNone, kNumber, kDescription };
enum class NumberKind { kText, kInteger };

// Table positions run from 1; position p first holds record p. Record 1 is not read: its place
// holds number 0 and an empty description, so it is never shown.
struct TableEntry {
  std::string description;
  double number = 0;
  // Sorting moves entries away from their record's position, so this is the way back to the file.
  std::int64_t record = 0;
};
using Table = std::vector<TableEntry>;  // position p at index p - 1

constexpr std::int64_t kCachedTableLimit = 1000;
constexpr std::int64_t kIntegerTableLimit = 100;
constexpr int kSearchWidth = 28;

double entry_number(const RecordFile& file, const SortedListTable& table, NumberKind kind) {
  // The width in table.number is ignored here; two bytes at its offset are read.
  if (kind == NumberKind::kInteger) return file.get_int16(Field{table.number.offset, kInt16Width});
  return number_text_value(file.get_text(table.number));
}

Table read_table(RecordFile& file, const SortedListTable& table, std::int64_t limit,
                 NumberKind kind) {
  // The limit counts record 1 as well, so a limit of 100 gives at most 99 entries from the file.
  const std::int64_t count = std::min(file.record_count_from_length(), limit);
  Table entries;
  // The placeholder keeps position and record number equal before sorting. A file without records
  // gives an empty table, which the pager leaves at once.
  if (count >= 1) entries.push_back(TableEntry{"", 0, 1});
  for (std::int64_t record = 2; record <= count; ++record) {
    file.read(record);
    entries.push_back(
        TableEntry{file.get_text(table.description), entry_number(file, table, kind), record});
  }
  return entries;
}

// Exchanging neighbours until no pass exchanges keeps equal entries in their order: a stable
// sort gives the same table.
void sort_table(Table& entries, Order order) {
  if (order == Order::kDescription) {
    std::stable_sort(entries.begin(), entries.end(), [](const TableEntry& a, const TableEntry& b) {
      return a.description < b.description;
    });
  } else {
    std::stable_sort(entries.begin(), entries.end(), [](const TableEntry& a, const TableEntry& b) {
      return a.number < b.number;
    });
  }
}

Order ask_order() {
  const int button = wk_button_box_2("Number", "Description", 2, 116, "Search By", 1, 60, 113);
  if (button == 1) return Order::kNumber;
  if (button == 2) return Order::kDescription;
  return Order::kNone;
}

std::int64_t first_description_from(const Table& entries, const std::string& text) {
  const auto count = static_cast<std::int64_t>(entries.size());
  const std::int64_t found = first_entry_not_before(1, count, [&](std::int64_t p) {
    // Comparing the first characters alone makes the typed text a prefix: for "BO", "ADAPTER"
    // counts as before and "BOLT" does not, so the page starts at "BOLT". An empty text matches at
    // position 1. The bisection needs the table sorted by description.
    return entries[static_cast<std::size_t>(p - 1)].description.substr(0, text.size()) < text;
  });
  // When every entry lies before the text, the bisection gives count + 1; this brings it back to
  // the last entry.
  return std::min(found, count);
}

// Bisects too, so the table must be in ascending number order.
std::int64_t first_number_from(const Table& entries, double value) {
  const auto count = static_cast<std::int64_t>(entries.size());
  const std::int64_t found = first_entry_not_before(1, count, [&](std::int64_t p) {
    return entries[static_cast<std::size_t>(p - 1)].number < value;
  });
  return std::min(found, count);
}

// Goes through the entries one by one, because the integer list keeps file order under "Number"
// and bisection would not work on it.
std::int64_t first_equal_number(const Table& entries, double value) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].number == value) return static_cast<std::int64_t>(i) + 1;
  }
  return 1;
}

// Pages through the table in its order; the search finds by description or by number as given.
SortedPick page_table(RecordFile& file, const SortedListTable& table, const Table& entries,
                      NumberKind kind,
                      const std::function<std::int64_t(const std::string&)>& search) {
  PagedList paged;
  paged.window_title = "View  " + table.title;
  paged.page_top = 1;
  paged.last_entry = static_cast<std::int64_t>(entries.size());
  paged.item = [&](std::int64_t p) -> std::optional<PagedItem> {
    const TableEntry& entry = entries[static_cast<std::size_t>(p - 1)];
    // The number test also hides the placeholder wherever sorting has put it, since its number is
    // 0.
    if (p < 2 || entry.number <= 0) return std::nullopt;
    return PagedItem{str_form(entry.number) + "  " + entry.description, entry.record};
  };
  paged.search_prompt = "Enter Part or All for Search: ";
  paged.search_width = kSearchWidth;
  paged.search = search;

  const std::optional<std::int64_t> record = run_paged_list(paged, list_layout());
  if (!record) return {};
  // Reads the record again, so the caller gets the values the file holds now, even if the table
  // was loaded by an earlier call.
  file.read(*record);
  return SortedPick{file.get_text(table.description), entry_number(file, table, kind)};
}

// The table that pick_sorted_list keeps for the run, and what it was read from.
struct CachedTable {
  bool loaded = false;
  std::string file_name;
  std::size_t record_length = 0;
  Field number;
  Field description;
  Order order = Order::kNone;
  Table entries;

  // The kept table serves a call once an order has been chosen for it; until then (the first
  // call, or calls left with ESC in the order box) every call reads the file again.
  bool serves(const SortedListTable& table) const {
    // The title is not compared: it heads the window and has no effect on the entries, so calls
    // that differ in title alone share the table.
    return loaded && order != Order::kNone && file_name == table.file_name &&
           record_length == table.record_length && number == table.number &&
           description == table.description;
  }
};

CachedTable& cached_table() {
  // Built at the first call and kept until the program ends. It has room for one table, so calls
  // that alternate between two files read the file each time.
  static CachedTable cache;
  return cache;
}

}  // namespace

SortedPick pick_sorted_list(const SortedListTable& table) {
  LeasedFile file(table.file_name, table.record_length, OpenKind::SharedRead);
  CachedTable& cache = cached_table();
  if (!cache.serves(table)) {
    // The fresh table starts with order kNone, so whichever order is chosen next differs from it
    // and leads to a sort.
    cache = CachedTable{true,         table.file_name,   table.record_length, table.number,
                        table.description, Order::kNone,
                        read_table(file.file(), table, kCachedTableLimit, NumberKind::kText)};
  }
  const Order order = ask_order();
  // Leaving the box keeps the cache as it is: a table sorted earlier still serves the next call, a
  // fresh one is read again.
  if (order == Order::kNone) return {};
  if (order != cache.order) {
    open_list_window("View  " + table.title);
    wk_print_at(kListWindow, 15, 5, kHelpAttribute, " NOW SORTING - PLEASE BE PATIENT ");
    // Shown before the sort starts, so that the message is there during the wait.
    console().show();
    // Sorts from the order the table is in now. After a sort by number, a sort by description
    // therefore leaves entries with equal descriptions in number order.
    sort_table(cache.entries, order);
    cache.order = order;
  }
  // A reference to the cached table, not a copy; the search below uses it too.
  const Table& entries = cache.entries;
  return page_table(file.file(), table, entries, NumberKind::kText, [&](const std::string& text) {
    return order == Order::kNumber ? first_number_from(entries, number_text_value(text))
                                   : first_description_from(entries, text);
  });
}

SortedPick pick_sorted_list_int(const SortedListTable& table) {
  LeasedFile file(table.file_name, table.record_length, OpenKind::SharedRead);
  Table entries = read_table(file.file(), table, kIntegerTableLimit, NumberKind::kInteger);
  const Order order = ask_order();
  if (order == Order::kNone) return {};
  // Under "Number" the table stays as read, which is why the search below looks for an equal
  // number and does not bisect.
  if (order == Order::kDescription) sort_table(entries, order);
  return page_table(file.file(), table, entries, NumberKind::kInteger,
                    [&](const std::string& text) {
                      return order == Order::kNumber
                                 ? first_equal_number(entries, number_text_value(text))
                                 : first_description_from(entries, text);
                    });
}

}  // namespace shop
