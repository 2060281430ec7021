#pragma once
// The sorted lists: a table file read into memory, sorted by number or by description as the
// user chooses, and paged like the key-file lists. Entries are records 2 onwards of the file;
// each has a number field and a description field where the caller says.
#include <cstddef>
#include <string>

#include "common/records/field.h"

namespace shop {

struct SortedListTable {
  std::string file_name;  // full name
  std::size_t record_length = 0;
  Field number;           // pick_sorted_list: a text whose value is the number;
                          // pick_sorted_list_int: a 2-byte integer at number.offset
  Field description;
  std::string title;      // "View  " + title heads the window
};

// The picked entry's number and description as its record holds them; 0 and "" when nothing
// was picked.
struct SortedPick {
  std::string description;
  double number = 0;
};

// Asks in a two-button box ("Number", "Description"; titled "Search By") for the order, and
// pages through the table in it, 16 positions a page; entries whose number is 0 or below are
// not shown. F3 asks for a text (28 characters) and shows the page from the first entry, in the
// current order, whose description begins with it ("Description") or whose number is not below
// its value ("Number"). ENTER picks; ESC (in the box or the list) and F1 past the end return
// nothing. The file is opened for shared reading (err::kFileNotFound when missing) and closed
// again.
//
// The table (records 2 to 1,000 at most) is kept for the rest of the run: it is read at every
// call until one chooses an order, and later again only when a call names another file or
// other fields; a call in the order of the last call shows it without sorting it again,
// another order sorts it (with " NOW SORTING - PLEASE BE PATIENT " in the list window).
SortedPick pick_sorted_list(const SortedListTable& table);

// The same over a table read at every call (records 2 to 100 at most) whose number is a 2-byte
// integer: "Number" keeps the file's order and only "Description" sorts (without the sorting
// message); a search in the order "Number" shows the page from the first entry whose number
// equals the value of the typed text (from the first entry when none does).
SortedPick pick_sorted_list_int(const SortedListTable& table);

}  // namespace shop
