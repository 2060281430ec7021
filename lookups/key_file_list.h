#pragma once
// The general key-file list: the records of a data file shown in the order of one of its key
// files, paged, searchable by the start of the key, picked with ENTER.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/records/field.h"
#include "common/records/record_file.h"

namespace shop {

// What a list returns: `picked_record` is the record number of the picked record in the data
// file (0 when nothing was picked), `pick_status` 1 when a record was picked, else 0.
struct PickResult {
  std::int64_t picked_record = 0;
  int pick_status = 0;
};

struct KeyFileList {
  std::string key_file;               // full name
  std::size_t key_record_length = 0;  // bytes
  // Three fields of the data record shown for each entry; a field of width 2 is not shown (it
  // serves only the filter).
  std::array<Field, 3> display{};
  std::string title;                  // "View by " + title heads the window
  std::size_t key_length = 0;
  // Empty, or the bytes the first display field must equal for a record to be listed.
  std::string filter;
};

// The width of a display field that only serves the filter.
constexpr std::size_t kFilterOnlyWidth = 2;

// Shows the data file's records in key order and returns the one picked. data_file is open (for
// shared reading) with its record length; the key file is opened for shared reading and closed
// again (err::kFileNotFound when missing). A key file that is empty or counts no entry, or
// whose entries all have blank keys, returns at once with nothing picked and no window.
// Leading entries whose key is not greater than blanks are never shown; entries whose record
// number is not a data record of data_file (1, 0, negative, past its end) are left out.
// Keys: ENTER picks, ESC leaves, F1 and F2 page by 15 (F1 past the end leaves, F2 stops at the
// first shown entry), F3 asks for the start of a key and shows the page from the first entry
// whose key begins with it (or the entry after the place where it would sort; the last entry
// when it sorts after all). The list window stays on the screen.
PickResult pick_by_key_file(const KeyFileList& list, RecordFile& data_file);

// One list item: the shown fields, the first followed by one blank and the second by two (a
// field of kFilterOnlyWidth and its blanks left out).
std::string key_file_list_item(const RecordFile& data_file, const std::array<Field, 3>& display);

}  // namespace shop
