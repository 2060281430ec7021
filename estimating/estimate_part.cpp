/*
 * Moves one part between the work file and an EstimatePart through two record tables, both placed
 * relative to the part's header record. A load applies both tables but a save only kSavedRecords,
 * so initials or invoice text changed in an EstimatePart do not reach the file this way.
 */
#include "estimating/estimate_part.h"

#include <algorithm>

#include "common/records/group_table.h"

namespace shop::estimating {

namespace {

// The records a save writes: the header, the absorbency and the stock-size number.
constexpr auto kSavedRecords = group_table<EstimatePart>(
    in_record(group_record::kHeader, kJobHeaderTable),
    in_record(group_record::kPreparation,
              record_table<EstimatePart>(
                  bind(&EstimatePart::absorbency, preparation_record::kAbsorbency.stored()))),
    in_record(group_record::kPreparationMore,
              record_table<EstimatePart>(bind(&EstimatePart::stock_size_number,
                                              preparation_more_record::kStockSizeNumber))));

// The records the program writes into all three parts at once (estimate_work_file.h); a part
// only loads them.
constexpr auto kSharedRecords = group_table<EstimatePart>(
    in_record(group_record::kBinderySecond,
              record_table<EstimatePart>(bind(&EstimatePart::estimator_initials,
                                              bindery_second_record::kEstimatorInitials))),
    in_record(group_record::kInvoiceContinuation,
              record_table<EstimatePart>(bind(&EstimatePart::invoice_continuation,
                                              invoice_continuation_record::kContinuation))));

}  // namespace

// An empty text counts as blank, since all_of is true over no characters.
bool is_blank_text(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

EstimatePart load_part_records(RecordFile& work, int part) {
  EstimatePart p;
  const std::int64_t header = work_file_part_record(part);
  // Part 2 starts at record 13 x 2 - 12 = 14, so in a file of 13 records it lies beyond the end.
  const bool beyond_the_end = header > work.record_count_from_length();
  kSavedRecords.load(work, header, p);
  kSharedRecords.load(work, header, p);
  if (beyond_the_end) p.stock = p.press = SheetSize{};  // not 32.768 inches from zero bytes
  // Zero bytes give 0 parts, which becomes 1; a 5 becomes 3.
  p.number_of_parts = std::clamp(p.number_of_parts, 1, kWorkFilePartCount);
  return p;
}

void save_part_records(RecordFile& work, int part, const EstimatePart& values) {
  // The copy leaves the caller's values alone. The part number comes from the argument, so part 1
  // is saved as 1 even where a fresh estimate had put 0.
  EstimatePart saved = values;
  saved.status = job_status::kEstimated;
  saved.part_number = part;
  kSavedRecords.save(work, work_file_part_record(part), saved);
}

}  // namespace shop::estimating
