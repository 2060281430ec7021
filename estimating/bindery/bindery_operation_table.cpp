/*
 * Turns records of the bindery operation table into BinderyOperation values or a plain list of
 * names, keeping the texts as stored, so that callers use is_blank to tell whether a name, option
 * or unit is defined.
 */
#include "estimating/bindery/bindery_operation_table.h"

namespace shop::bindery {

bool is_blank(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != '\0') return false;
  }
  return true;
}

std::string BinderyOperation::quantity_noun() const {
  return type == operation_type::kCountedInUnits ? unit : std::string("SHEETS    ");
}

BinderyOperation read_bindery_operation(RecordFile& table, int operation) {
  namespace r = bindery_operation_record;
  // The fields below are taken from the record that this read makes current.
  table.read(bindery_operation_record_number(operation));
  BinderyOperation op;
  op.name = table.get(r::kName);
  op.options = {table.get(r::kOptionA), table.get(r::kOptionB), table.get(r::kOptionC)};
  op.unit = table.get(r::kUnitName);
  op.type = table.get(r::kOperationType);
  op.all_options = table.get(r::kAllOptions) != 0;
  return op;
}

std::array<std::string, kBinderyOperationCount> read_bindery_operation_names(RecordFile& table) {
  std::array<std::string, kBinderyOperationCount> names;
  for (int n = 1; n <= kBinderyOperationCount; ++n) {
    table.read(bindery_operation_record_number(n));
    // Operation numbers start at 1 and the array at 0, so operation 24 is at index 23.
    names[static_cast<std::size_t>(n - 1)] = table.get(bindery_operation_record::kName);
  }
  return names;
}

}  // namespace shop::bindery
