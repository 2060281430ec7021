#pragma once
// The shop's estimate tables in table_path, kept by a table program outside the suite and only
// read here: the job classes "JOBCLASS.EST", the paper groups "PAPER.EST" and the stock sizes
// "SIZES.EST". None has a header; record 1 is never read. A record past the end of a short table
// reads as zero bytes, so its names are empty.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/typed_field.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "common/records/sheet_size.h"

namespace shop::estimating {

// A name that holds nothing but blanks and zero bytes is empty: its slot is not offered.
bool is_empty_name(std::string_view name);

// The name up to its first double blank (the whole name, trailing blanks and zero bytes cut,
// when it has none).
std::string name_up_to_double_blank(std::string_view name);

// ---------------------------------------------------------------------------------------------
// "JOBCLASS.EST": 20-byte records, class index i (0 = A ... 10 = K) in record i + 2.
constexpr std::string_view kJobClassFileName = "JOBCLASS.EST";
namespace job_class_record {
constexpr std::size_t kLength = 20;
constexpr TextField kName{0, 15};  // blank: the class is not offered
}  // namespace job_class_record
constexpr std::int64_t job_class_record_number(int class_index) { return class_index + 2; }

using JobClassNames = std::array<std::string, kJobClassCount>;
// The names of classes A to K (15 characters each, as stored).
JobClassNames read_job_class_names(RecordFile& job_class_table);

// ---------------------------------------------------------------------------------------------
// "PAPER.EST": 400-byte records, paper group g (1-45) in record g + 1.
constexpr std::string_view kPaperFileName = "PAPER.EST";
constexpr int kSubGroupCount = 10;
namespace paper_group_record {
constexpr std::size_t kLength = 400;
constexpr TextField kName{0, 15};
constexpr TextField sub_group_name(int s) { return {15 + 12 * static_cast<std::size_t>(s - 1), 12}; }
constexpr HundredthsField difficulty(int s) { return HundredthsField{135 + 2 * static_cast<std::size_t>(s - 1)}; }
constexpr TenthsField height(int s) { return TenthsField{155 + 2 * static_cast<std::size_t>(s - 1)}; }      // inches
constexpr TenthsField absorbency(int s) { return TenthsField{175 + 2 * static_cast<std::size_t>(s - 1)}; }
}  // namespace paper_group_record
constexpr std::int64_t paper_group_record_number(int group) { return group + 1; }

struct PaperSubGroup {
  std::string name;        // 12 characters
  int difficulty = 0;      // hundredths
  int height_tenths = 0;   // inches of 1000 sheets x 10
  int absorbency = 0;      // tenths
};

struct PaperGroup {
  std::string name;        // 15 characters
  std::array<PaperSubGroup, kSubGroupCount> sub_groups;  // sub-group s at s - 1
};

PaperGroup read_paper_group(RecordFile& paper_table, int group);

// The names of every group as the paper screens list them: groups 1-45 from the table (15
// characters as stored), 46 "CUSTOMER PROVIDED" and 47 "SPECIAL ORDER". Group g at g - 1.
using PaperGroupNames = std::array<std::string, paper_group::kSpecialOrder>;
PaperGroupNames read_paper_group_names(RecordFile& paper_table);

// ---------------------------------------------------------------------------------------------
// "SIZES.EST": 100-byte records, the eight stock sizes of group g, sub-group s in record
// (g - 1) x 10 + s + 1.
constexpr std::string_view kSizesFileName = "SIZES.EST";
constexpr int kStockSizeCount = 8;
namespace stock_size_record {
constexpr std::size_t kLength = 100;
constexpr BiasedSizeField across(int k) { return BiasedSizeField{2 * static_cast<std::size_t>(k - 1)}; }
constexpr BiasedSizeField with(int k) { return BiasedSizeField{16 + 2 * static_cast<std::size_t>(k - 1)}; }
constexpr SingleField price(int k) { return SingleField{32 + 4 * static_cast<std::size_t>(k - 1)}; }
constexpr SingleField item_number(int k) { return SingleField{64 + 4 * static_cast<std::size_t>(k - 1)}; }
}  // namespace stock_size_record
constexpr std::int64_t stock_size_record_number(int group, int sub_group) {
  return static_cast<std::int64_t>(group - 1) * kSubGroupCount + sub_group + 1;
}

struct StockSize {
  SheetSize size;              // thousandths; both 0: an empty slot
  double price = 0;            // per 1000 sheets
  double item_number = 0;
};
using StockSizes = std::array<StockSize, kStockSizeCount>;  // size k at k - 1

// A record past the end of the table gives eight empty slots.
StockSizes read_stock_sizes(RecordFile& sizes_table, int group, int sub_group);

}  // namespace shop::estimating
