/*
 * Finds a customer's job groups in the job file and gives back what the documents print from them.
 * The walk keeps the header's record number in each ShipmentJob; read_shipment_group later takes
 * that number to load the group's records, so the whole group is not held for the list.
 */
#include "shipping/shipment/shipment_jobs.h"

#include "common/records/job_file_record.h"
#include "shipping/shipment/shipping_entry.h"

namespace shop::shipping {

namespace {

constexpr auto kShipmentRecords = [] {
  namespace g = group_record;
  using G = JobGroup;
  // Loads four records of a group; a document that prints from another one needs a row here first.
  return group_table<G>(
      member_record(g::kHeader, &G::header, kJobHeaderTable),
      member_record(g::kOrderingCustomer, &G::ordering_customer, kOrderingCustomerTable),
      member_record(g::kShipTo, &G::ship_to, kShipToTable),
      member_record(g::kInvoiceContinuation, &G::invoice_continuation,
                    kInvoiceContinuationTable));
}();

}  // namespace

std::vector<ShipmentJob> collect_customer_jobs(RecordFile& job_file,
                                               std::string_view customer_code) {
  std::vector<ShipmentJob> jobs;
  // A damaged count in record 1 can neither make the walk run past the end of the file nor stop it.
  const std::int64_t last = job_file.held_header_count();
  for (std::int64_t r = kFirstGroupRecord; r <= last; r += kJobGroupSize) {
    job_file.read(r);
    if (is_empty_status(job_file.get(job_header::kStatus))) continue;
    if (job_file.get(job_header::kCustomerCode) != customer_code) continue;
    jobs.push_back({job_file.get(job_header::kJobNumber), r,
                    job_file.get(job_header::kFinalQuantity), 0, 0});
  }
  return jobs;
}

double quantity_shipped_from(std::string_view typed, double quantity_ordered) {
  // Just a lone "=" counts: with 500 ordered it gives 500, but "=5" goes on to the number reading.
  if (typed == "=") return quantity_ordered;
  return shipping_number(typed);
}

JobGroup read_shipment_group(RecordFile& job_file, std::int64_t header_record) {
  JobGroup group;
  kShipmentRecords.load(job_file, header_record, group);
  return group;
}

std::string invoice_line_one(const JobGroup& group) {
  return group.header.invoice_description + group.invoice_continuation.line_one_tail;
}

}  // namespace shop::shipping
