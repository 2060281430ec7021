#pragma once
// The small look-up lists: a short fixed table shown whole in one window, no paging. Their files
// are opened for shared reading and writing (a missing file is created empty) and closed again.
// A list whose file is empty, or holds nothing to show, returns at once without a window, with
// status 0 and its results cleared. The list window stays on the screen after a pick.
#include <cstddef>
#include <string>

namespace shop {

struct SalesmanPick {
  int number = 0;       // 1 to 30, 0 when nothing was picked
  int pick_status = 0;  // 1 after a pick
  std::string name;     // the salesman's 30-character name
};

// Salesmen 1 to 30 from directory + "sales.REC" (records 2 to 31), in a window titled
// "View Salesmen", four columns of names; salesman `number` (1 to 30) is highlighted first.
// Every name blank: nothing to show.
SalesmanPick pick_salesman(const std::string& directory, int number);

struct CodePick {
  int code = 0;         // the picked entry's code, 0 when nothing was picked
  int pick_status = 0;  // 1 after a pick of a code above 0
};

// The tax districts of a kind: 1 local ("LCLTAX.REC", "LOCAL TAX DISTRICTS"), 2 other
// ("OTHTAX.REC", "OTHER TAX DISTRICTS"), any other state ("STATAX.REC", "STATE TAX DISTRICTS"),
// in directory. Record 1 bytes 10-11 count the districts (no more than the file holds); each
// has a 10-character name and a 2-byte code. The district whose code equals a positive `code`
// is highlighted first.
CodePick pick_tax_district(const std::string& directory, int code, int kind);

// The entries of a code table (records 2 to 21 of file_name, as far as the file holds them): a
// 2-byte code and a 30-character text each, shown in two columns in a window titled "View " +
// title. The entry whose code equals a positive `code` is highlighted first.
CodePick pick_code_table(const std::string& file_name, int code, std::size_t record_length,
                         const std::string& title);

}  // namespace shop
