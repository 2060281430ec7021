/*
 * Stores a billed part in the job file: the header gets its new status, price and date, and three
 * further records of the same group are built from the costing lines and saved. The builders only
 * copy from the part, so posting and pricing must be finished before write_job_back is called.
 */
#include "jobs/korvine/write_back.h"

#include "common/format/date_text.h"
#include "common/records/record_table_io.h"

namespace shop::korvine {

namespace {
namespace line = costing_line;
}  // namespace

char status_after_bill(char status, bool paid_in_advance) {
  // The "S" test comes first, so such a part ends up blank even when it was paid in advance.
  if (status == job_status::kOpenS) return job_status::kEmpty;
  return paid_in_advance ? job_status::kPaidInAdvance : job_status::kBilled;
}

CostCenterHoursRecord hours_record_of(const CostingPart& part) {
  CostCenterHoursRecord record;
  for (int slot : hours_record::kStoredSlots) {
    const CostingLine& l = part.line(slot);
    record.slots[static_cast<std::size_t>(slot)] = {l.estimated_st_hours, l.estimated_ot_hours, l.to_date_st_hours,
                                                    l.to_date_ot_hours};
  }
  record.outside_work_actual = part.line(line::kOutsideWork).actual_materials;
  record.extra_charges_actual = part.line(line::kExtraCharges).actual_materials;
  record.delivery_actual = part.line(line::kDelivery).actual_materials;
  return record;
}

MaterialAmountsRecord material_amounts_of(const CostingPart& part) {
  MaterialAmountsRecord record;
  for (int n = 1; n <= costing_record::kLineCount; ++n) {
    const CostingLine& l = part.line(n);
    record.lines[static_cast<std::size_t>(n - 1)] = {l.estimated_materials, l.actual_materials};
  }
  return record;
}

LinePricesRecord line_prices_of(const CostingPart& part, float billing_quantity) {
  LinePricesRecord record;
  for (int n = 1; n <= costing_record::kLineCount; ++n) {
    const CostingLine& l = part.line(n);
    record.lines[static_cast<std::size_t>(n - 1)] = {l.carried_amount, l.line_price};
  }
  for (int n = line::kOutsideWork; n <= line::kDelivery; ++n) {
    record.misc_line_prices[static_cast<std::size_t>(n - line::kOutsideWork)] = part.line(n).line_price;
  }
  record.billing_quantity = billing_quantity;
  return record;
}

void write_job_back(RecordFile& job_file, const CostingPart& part, const BilledPart& bill) {
  const std::int64_t header = part.header_record;
  // The record is read first so that the fields not set here are written back unchanged.
  job_file.read(header);
  // The new status depends on the one in the file, so this may run only once per bill: a second
  // call would find the blank left by an "S" part and mark it billed or paid in advance.
  job_file.set(job_header::kStatus, status_after_bill(job_file.get(job_header::kStatus), bill.paid_in_advance));
  job_file.set(job_header::kBilledPrice, bill.adjusted_price);
  job_file.set(job_header::kCompletionDate, today_mm_dd_yy_dashed());
  job_file.write(header);

  save_record(job_file, group_record_number(header, group_record::kHours), kCostCenterHoursTable,
              hours_record_of(part));
  save_record(job_file, group_record_number(header, group_record::kCostingFirst), kMaterialAmountsTable,
              material_amounts_of(part));
  save_record(job_file, group_record_number(header, group_record::kCostingSecond), kLinePricesTable,
              line_prices_of(part, bill.billing_quantity));
}

}  // namespace shop::korvine
