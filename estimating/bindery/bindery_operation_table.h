#pragma once
// The bindery operations of "BINDERY.EST" as the bindery program reads them (the record's layout
// is in common/records/bindery_operation_record.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/bindery_operation_record.h"
#include "common/records/field.h"
#include "common/records/record_file.h"

namespace shop::bindery {

// A text that holds nothing but blanks (or the zero bytes of a record never written).
bool is_blank(std::string_view text);

struct BinderyOperation {
  std::string name;                    // 20 characters as stored
  std::array<std::string, 3> options;  // A, B, C, 15 characters each as stored
  std::string unit;                    // 10 characters as stored
  int type = 0;
  bool all_options = false;

  bool defined() const { return !is_blank(name); }
  bool option_named(int o) const { return !is_blank(options.at(static_cast<std::size_t>(o))); }
  bool has_unit() const { return !is_blank(unit); }
  // What the quantities count: the unit name for an operation counted in units, else
  // "SHEETS    " (ten characters).
  std::string quantity_noun() const;
};

// Reads operation n (1-24) from the open table.
BinderyOperation read_bindery_operation(RecordFile& table, int operation);

// Reads the names of operations 1-24 (records 2-25).
std::array<std::string, kBinderyOperationCount> read_bindery_operation_names(RecordFile& table);

}  // namespace shop::bindery
