#pragma once
// Records of a RecordFile through a binding table (record_table.h): the read-change-write of a
// record in one call, so a program never hand-packs a record it loads and saves.
#include <cstdint>

#include "common/records/record_file.h"
#include "common/records/record_table.h"

namespace shop {

// Reads record n and loads `value` from it through the table.
template <class Table, class T>
void load_record(RecordFile& file, std::int64_t record_number, const Table& table, T& value) {
  file.read(record_number);
  table.load(file.buffer(), value);
}

// Reads record n, saves `value` into it through the table and writes it back: the bytes the
// table does not bind keep what the file held. A value that does not fit its field raises
// err::kOverflow before anything is written.
template <class Table, class T>
void save_record(RecordFile& file, std::int64_t record_number, const Table& table,
                 const T& value) {
  file.read(record_number);
  table.save(value, file.buffer());
  file.write(record_number);
}

}  // namespace shop
