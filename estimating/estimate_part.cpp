#include "estimating/estimate_part.h"

#include <algorithm>
#include <cmath>

#include "common/records/job_file_record.h"

namespace shop::estimating {

namespace {

constexpr long kBias = 32768;

long read_size(const RecordFile& file, Field field) { return file.get_int16(field) + kBias; }
void write_size(RecordFile& file, Field field, long thousandths) {
  file.set_int16(field, static_cast<double>(thousandths - kBias));
}

// Leaves the bytes alone when they already hold the value (a negative zero or a damaged single
// read from the file is carried as it stands).
void write_single(RecordFile& file, Field field, double value) {
  if (std::isnan(value) || static_cast<double>(file.get_single(field)) == value) return;
  file.set_single(field, value);
}

}  // namespace

bool is_blank_text(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

EstimatePart load_part_records(RecordFile& work, int part) {
  using namespace job_header;
  EstimatePart p;
  const std::int64_t header = work_file_part_record(part);
  const bool beyond_the_end = header > work.record_count_from_length();
  work.read(header);
  p.job_description = work.get_text(kJobDescription);
  p.final_quantity = work.get_single(kFinalQuantity);
  p.final_size_first = work.get_int16(kFinalSizeFirst);
  p.final_size_second = work.get_int16(kFinalSizeSecond);
  p.job_class = work.get_int16(kJobClass);
  p.pages = work.get_int16(kPages);
  p.multiples = work.get_int16(kMultiples);
  p.signatures = work.get_int16(kSignatures);
  p.pages_per_signature = work.get_int16(kPagesPerSignature);
  p.paper_group = work.get_int16(kPaperGroup);
  p.paper_sub_group = work.get_int16(kPaperSubGroup);
  p.stock = {read_size(work, kStockAcross), read_size(work, kStockWith)};
  p.stock_height = work.get_int16(kStockHeight);
  p.stock_price = work.get_single(kStockPrice);
  p.stock_item_number = work.get_single(kStockItemNumber);
  p.stock_description = work.get_text(kStockDescription);
  p.cutting_method = work.get_text(kCuttingMethod)[0];
  p.number_out = work.get_int16(kNumberOut);
  p.number_up = work.get_int16(kNumberUp);
  p.press = {read_size(work, kPressAcross), read_size(work, kPressWith)};
  if (beyond_the_end) p.stock = p.press = SheetSize{};  // not 32.768 inches from zero bytes
  p.difficulty = work.get_int16(kDifficulty);
  p.first_press = work.get_int16(kFirstPress);
  p.second_press = work.get_int16(kSecondPress);
  p.reduction_percent = work.get_int16(kReductionPercent);
  p.number_of_parts = std::clamp<int>(work.get_int16(kNumberOfParts), 1, kWorkFilePartCount);
  p.invoice_description = work.get_text(kInvoiceDescription);
  p.part_code = work.get_int16(kPartNumber);

  work.read(work_file_part_record(part, group_record::kPreparation));
  p.absorbency = work.get_int16(preparation_record::kAbsorbency);
  p.preparation_lead = {work.get_int16(preparation_record::kLeadInteger1),
                        work.get_int16(preparation_record::kLeadInteger2),
                        work.get_int16(preparation_record::kLeadInteger3)};

  work.read(work_file_part_record(part, group_record::kPreparationMore));
  p.stock_size_number = work.get_int16(preparation_more_record::kStockSizeNumber);

  work.read(work_file_part_record(part, group_record::kBinderySecond));
  p.estimator_initials = work.get_text(bindery_second_record::kEstimatorInitials);

  work.read(work_file_part_record(part, group_record::kOrderingCustomer));
  p.customer_name = work.get_text(ordering_customer_record::kName);
  p.customer_address = work.get_text(ordering_customer_record::kAddress);
  p.customer_city = work.get_text(ordering_customer_record::kCityLine);
  p.customer_fourth_line = work.get_text(ordering_customer_record::kFourthLine);

  work.read(work_file_part_record(part, group_record::kInvoiceContinuation));
  p.invoice_continuation = work.get_text(invoice_continuation_record::kContinuation);
  return p;
}

void save_part_records(RecordFile& work, int part, const EstimatePart& p) {
  using namespace job_header;
  const std::int64_t header = work_file_part_record(part);
  work.read(header);
  work.set_text(kStatus, std::string(1, job_status::kEstimated));
  work.set_text(kJobDescription, p.job_description);
  write_single(work, kFinalQuantity, p.final_quantity);
  work.set_int16(kFinalSizeFirst, p.final_size_first);
  work.set_int16(kFinalSizeSecond, p.final_size_second);
  work.set_int16(kJobClass, p.job_class);
  work.set_int16(kPages, p.pages);
  work.set_int16(kMultiples, p.multiples);
  work.set_int16(kSignatures, p.signatures);
  work.set_int16(kPagesPerSignature, p.pages_per_signature);
  work.set_int16(kPaperGroup, p.paper_group);
  work.set_int16(kPaperSubGroup, p.paper_sub_group);
  write_size(work, kStockAcross, p.stock.across);
  write_size(work, kStockWith, p.stock.with);
  work.set_int16(kStockHeight, p.stock_height);
  write_single(work, kStockPrice, p.stock_price);
  write_single(work, kStockItemNumber, p.stock_item_number);
  work.set_text(kStockDescription, p.stock_description);
  work.set_text(kCuttingMethod, std::string(1, p.cutting_method));
  work.set_int16(kNumberOut, p.number_out);
  work.set_int16(kNumberUp, p.number_up);
  write_size(work, kPressAcross, p.press.across);
  write_size(work, kPressWith, p.press.with);
  work.set_int16(kDifficulty, p.difficulty);
  work.set_int16(kFirstPress, p.first_press);
  work.set_int16(kSecondPress, p.second_press);
  work.set_int16(kReductionPercent, p.reduction_percent);
  work.set_int16(kNumberOfParts, p.number_of_parts);
  work.set_text(kInvoiceDescription, p.invoice_description);
  work.set_int16(kPartNumber, part);
  work.write(header);

  const std::int64_t preparation = work_file_part_record(part, group_record::kPreparation);
  work.read(preparation);
  work.set_int16(preparation_record::kAbsorbency, p.absorbency);
  work.write(preparation);

  const std::int64_t more = work_file_part_record(part, group_record::kPreparationMore);
  work.read(more);
  work.set_int16(preparation_more_record::kStockSizeNumber, p.stock_size_number);
  work.write(more);
}

}  // namespace shop::estimating
