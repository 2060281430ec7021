/*
 * Reads a short table from a file of fixed-length records into memory, shows it in one window and
 * turns the picked position into a number or code. The three lists share a pattern: open the file,
 * return a cleared result if there is nothing to show, and open the window after that. Salesmen
 * are known by their position, so blank places are kept; tax districts and code tables carry a
 * code in the record and share one routine for highlighting and picking.
 */
#include "lookups/small_lists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "common/records/file_names.h"
#include "lookups/leased_file.h"
#include "lookups/list_window.h"
#include "lookups/lookup_files.h"

namespace shop {

namespace {

namespace files = lookup_files;

// Names in four columns of 15 characters, codes' texts in two of 32; 15 rows either way.
constexpr PickListShape kFourColumns{4, 1, 15, 15, 4};
constexpr PickListShape kTwoColumns{4, 1, 32, 15, 2};
constexpr int kHelpColumn = 23;
constexpr int kHelpRow = 18;
constexpr int kCentredHelpRow = 19;

struct TaxKind {
  int kind;
  const char* file;
  const char* title;
};
constexpr std::array<TaxKind, 2> kTaxKinds = {{
    {1, "LCLTAX", "LOCAL TAX DISTRICTS"},
    {2, "OTHTAX", "OTHER TAX DISTRICTS"},
}};
// Stands outside the table because it answers for any kind not found there, 0 and negative kinds
// included.
constexpr TaxKind kStateTax{0, "STATAX", "STATE TAX DISTRICTS"};

const TaxKind& tax_kind(int kind) {
  for (const TaxKind& row : kTaxKinds) {
    if (row.kind == kind) return row;
  }
  return kStateTax;
}

bool is_blank(const std::string& text) {
  // The explicit length 2 makes the NUL part of the set; without it the literal would end at the
  // blank, and a name of NUL bytes would not count as blank. An empty text is blank too.
  return text.find_first_not_of(std::string(" \0", 2)) == std::string::npos;
}

// A coded entry of a small table.
struct CodedEntry {
  std::string text;
  int code = 0;
};

// The item highlighted first: the first whose code equals a positive code, else the first.
int first_shown(const std::vector<CodedEntry>& entries, int code) {
  // Codes of 0 or below are not looked for, so an entry that holds code 0 is not highlighted on
  // their account. Where a code occurs twice, the first entry wins.
  if (code <= 0) return 1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].code == code) return static_cast<int>(i) + 1;
  }
  return 1;
}

// Entries and items have the same order and length, so the picked index leads straight back to the
// code. An entry with code 0 or below can be picked, but its code then comes back with status 0,
// as if no valid code had been chosen.
CodePick pick_coded_entry(const std::vector<CodedEntry>& entries, int code,
                          const PickListShape& shape) {
  std::vector<std::string> items;
  for (const CodedEntry& e : entries) items.push_back(e.text);
  const PickListOutcome outcome = run_pick_list(items, first_shown(entries, code), shape, {});
  if (!outcome.chosen) return {};
  const int picked = entries[static_cast<std::size_t>(outcome.item)].code;
  return CodePick{picked, picked > 0 ? 1 : 0};
}

}  // namespace

SalesmanPick pick_salesman(const std::string& directory, int number) {
  LeasedFile file(join_path(directory, files::kSalesmanFile), files::kSmallTableLength,
                  OpenKind::SharedUpdate);
  if (file.empty()) return {};
  // Starts with 30 blank names, so that places the file does not reach still take up their
  // position and the index keeps matching the salesman number.
  std::vector<std::string> names(files::kSalesmanCount, std::string(files::kSalesmanName.width, ' '));
  // A file of 12 records fills salesmen 1 to 11 from records 2 to 12; the other 19 names stay
  // blank.
  const std::int64_t last = std::min<std::int64_t>(files::kSalesmanCount + 1, file.records());
  for (std::int64_t record = 2; record <= last; ++record) {
    file.file().read(record);
    names[static_cast<std::size_t>(record - 2)] = file.file().get(files::kSalesmanName);
  }
  if (std::all_of(names.begin(), names.end(), is_blank)) return {};

  open_list_window("View Salesmen");
  show_select_or_exit_help(kHelpColumn, kHelpRow);
  // A number outside 1 to 30 would point at no item, so the highlight falls back to the first
  // name.
  const int first = (number >= 1 && number <= files::kSalesmanCount) ? number : 1;
  const PickListOutcome outcome = run_pick_list(names, first, kFourColumns, {});
  if (!outcome.chosen) return {};
  // The item index counts from 0: index 4 was read from record 6 and is salesman 5.
  return SalesmanPick{outcome.item + 1, 1, names[static_cast<std::size_t>(outcome.item)]};
}

CodePick pick_tax_district(const std::string& directory, int code, int kind) {
  const TaxKind& tax = tax_kind(kind);
  LeasedFile file(join_path(directory, std::string(tax.file) + ".REC"),
                  files::kSmallTableLength, OpenKind::SharedUpdate);
  if (file.empty()) return {};
  file.file().read(1);
  // Record 1 holds the count and is no district itself, hence the limit of records() - 1. The
  // count must be taken before the loop reads on, since get works on the record last read.
  const std::int64_t count = held_count(file.file().get(files::tax_district::kCount), file.records() - 1);
  std::vector<CodedEntry> districts;
  // A count of 3 reads records 2 to 4; a count of 0 reads none, and the function returns before
  // opening a window.
  for (std::int64_t record = 2; record <= count + 1; ++record) {
    file.file().read(record);
    districts.push_back(CodedEntry{file.file().get(files::tax_district::kName),
                                   file.file().get(files::tax_district::kCode)});
  }
  if (districts.empty()) return {};

  open_list_window(std::string("View ") + tax.title);
  if (list_layout().tax_help_centred) {
    show_select_or_exit_help(-1, kCentredHelpRow);
    show_scroll_line();
  } else {
    show_select_or_exit_help(kHelpColumn, kHelpRow);
  }
  return pick_coded_entry(districts, code, kFourColumns);
}

CodePick pick_code_table(const std::string& file_name, int code, std::size_t record_length,
                         const std::string& title) {
  LeasedFile file(file_name, record_length, OpenKind::SharedUpdate);
  if (file.empty()) return {};
  // The text ends with the record: length 30 leaves 28 characters, length 40 gives the full 30.
  // The comparison comes before the subtraction because the lengths are unsigned, and a record
  // shorter than 2 bytes would otherwise wrap to a huge width.
  const TextField text{files::code_table::kTextOffset,
                   std::min(files::code_table::kTextWidth,
                            record_length > files::code_table::kTextOffset
                                ? record_length - files::code_table::kTextOffset
                                : 0)};
  std::vector<CodedEntry> entries;
  const std::int64_t last = std::min<std::int64_t>(files::kCodeTableEntries + 1, file.records());
  for (std::int64_t record = 2; record <= last; ++record) {
    file.file().read(record);
    entries.push_back(
        CodedEntry{file.file().get(text), file.file().get(files::code_table::kCode)});
  }
  if (entries.empty()) return {};

  open_list_window("View " + title);
  show_select_or_exit_help(kHelpColumn, kHelpRow);
  return pick_coded_entry(entries, code, kTwoColumns);
}

}  // namespace shop
