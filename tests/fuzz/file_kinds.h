#pragma once
// The record files that the file-reading fuzz targets take as input, by kind: the first byte of
// an input picks the kind (fuzz::choose), the bytes after it are the file. The seed maker writes
// the demo shop's files under the same kinds.
#include <cstddef>
#include <string_view>

#include "common/records/bindery_operation_record.h"
#include "common/records/customer_files.h"
#include "common/records/record_file.h"
#include "common/records/job_file_record.h"
#include "estimating/shop_tables.h"
#include "jobs/cost_centers/cost_center_tables.h"
#include "jobs/korvine/department_totals.h"
#include "jobs/korvine/inventory_files.h"
#include "jobs/miranok/activity_tables.h"
#include "scheduling/schedule_files/schedule_file_names.h"
#include "scheduling/schedule_files/schedule_records.h"
#include "shipping/shipment/firm_lines.h"
#include "shipping/slips/slip_counter.h"
#include "tests/fuzz/fuzz_input.h"

namespace shop::fuzz {

struct FileKind {
  std::string_view name;
  std::size_t record_length;
};

// The customer file and the receivables job file.
inline constexpr FileKind kDataFiles[] = {
    {kCustomerFileName, kCustomerRecordLength},
    {kArJobFileName, kArJobRecordLength},
};

// Every key file the sorter writes and the look-up lists read.
inline constexpr KeyFileLayout kKeyFiles[] = {
    kCustomerCodeKeys, kCustomerSalesmanKeys, kCustomerZipKeys,   kCustomerNameKeys,
    kJobNumberKeys,    kJobCustomerCodeKeys,  kJobCustomerNameKeys, kPayableKeys,
    kInvoiceKeys,      kVendorBillKeys,       kStandardVoucherKeys, kVendorNameKeys,
    kVendorNumberKeys,
};

// The estimate programs' tables.
inline constexpr FileKind kEstimateTables[] = {
    {estimating::kJobClassFileName, estimating::job_class_record::kLength},
    {estimating::kPaperFileName, estimating::paper_group_record::kLength},
    {estimating::kSizesFileName, estimating::stock_size_record::kLength},
    {kBinderyTableName, bindery_operation_record::kLength},
};

// The tables the cost-centre names and the finishing order come from.
inline constexpr FileKind kCostCenterTables[] = {
    {cost_center_tables::kCameraFile, cost_center_tables::kCameraRecordLength},
    {cost_center_tables::kPressFile, cost_center_tables::kPressRecordLength},
    {cost_center_tables::kBinderyFile, cost_center_tables::kBinderyRecordLength},
    {cost_center_tables::kFinishingOrderFile, cost_center_tables::kFinishingOrderRecordLength},
};

// The scheduler's inputs: the sorted job list, the gang runs and their key file, and today's
// availability file (its name is the day's, any name does here).
inline constexpr FileKind kScheduleFiles[] = {
    {schedule::kSortedJobsFile, schedule::sorted_job_step_record::kLength},
    {schedule::kGangRunFile, schedule::gang_run_record::kLength},
    {schedule::kGangKeyFile, schedule::gang_key_record::kLength},
    {"AV.EST", schedule::availability_record::kLength},
};

// The tables the job activity report takes its names and its employees from.
inline constexpr FileKind kActivityTables[] = {
    {cost_center_tables::kCameraFile, cost_center_tables::kCameraRecordLength},
    {cost_center_tables::kPressFile, cost_center_tables::kPressRecordLength},
    {cost_center_tables::kBinderyFile, cost_center_tables::kBinderyRecordLength},
    {activity_tables::kPlatesFile, activity_tables::kPlatesRecordLength},
    {activity_tables::kInkFile, activity_tables::kInkRecordLength},
    {activity_tables::kMaskMaterialFile, activity_tables::kMaskMaterialRecordLength},
    {activity_tables::kEmployeeFile, activity_tables::kEmployeeRecordLength},
};

// The paper inventory's files, which the job costing reads and bills into.
inline constexpr FileKind kInventoryFiles[] = {
    {korvine::kItemFileName, korvine::kItemRecordLength},
    {korvine::kItemKeyFileName, korvine::kItemKeyRecordLength},
    {korvine::kMonthlyUsageFileName, korvine::kMonthlyUsageRecordLength},
    {korvine::kPriceCodeFileName, korvine::kPriceCodeRecordLength},
};

// The stored quotes and the finished jobs, as the two look-ups search them.
inline constexpr FileKind kQuoteFiles[] = {
    {kQuoteFileName, kJobFileRecordLength},
    {kHistoryFileName, kJobFileRecordLength},
};

// The small files of running figures and lines: the department totals, the firm's address
// lines and the packing slips' counter.
inline constexpr FileKind kTallyFiles[] = {
    {korvine::kDepartmentTotalsFileName, korvine::kDepartmentTotalsRecordLength},
    {shipping::kFirmLinesFileName, shipping::kFirmLineLength},
    {brisalon::kSlipCounterFileName, brisalon::slip_counter_record::kRecordLength},
};

// The input's first byte picks one of the kinds; the bytes after it are written as that kind's
// file and opened into `file`. Returns the kind.
template <std::size_t N>
const FileKind& open_chosen_file(RecordFile& file, const FileKind (&kinds)[N], FuzzInput input,
                                 OpenKind open) {
  const Choice choice = choose(input, N);
  const FileKind& kind = kinds[choice.kind];
  file.open(write_scratch_file(kind.name, choice.rest), kind.record_length, open);
  return kind;
}

}  // namespace shop::fuzz
