// The estimate programs' tables (the input, its first byte picking which): the job classes, the
// paper groups, the stock sizes of every group and sub-group the table holds (and of the first
// past its end), and the bindery operations.
#include "estimating/bindery/bindery_operation_table.h"
#include "estimating/shop_tables.h"
#include "tests/fuzz/file_kinds.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(estimate_tables) {
  using namespace shop;
  using namespace shop::estimating;
  RecordFile table;
  const fuzz::FileKind& kind =
      fuzz::open_chosen_file(table, fuzz::kEstimateTables, input, OpenKind::SharedRead);
  const std::int64_t past_end = table.record_count_from_length() + 1;
  if (kind.name == kJobClassFileName) {
    read_job_class_names(table);
  } else if (kind.name == kPaperFileName) {
    read_paper_group_names(table);
    for (int group = 1; group <= paper_group::kLastTableGroup; ++group) {
      if (paper_group_record_number(group) > past_end) break;
      read_paper_group(table, group);
    }
  } else if (kind.name == kSizesFileName) {
    for (int group = 1; group <= paper_group::kLastTableGroup; ++group) {
      for (int sub_group = 1; sub_group <= kSubGroupCount; ++sub_group) {
        if (stock_size_record_number(group, sub_group) > past_end) return;
        read_stock_sizes(table, group, sub_group);
      }
    }
  } else {
    bindery::read_bindery_operation_names(table);
    for (int operation = 1; operation <= kBinderyOperationCount; ++operation) {
      bindery::read_bindery_operation(table, operation);
    }
  }
}
