#pragma once
// The jobs of one customer's shipment, as the box-label and packing-slip programs list them:
// every job part of the job file for the customer, with the quantity shipped (and, for labels,
// the count per carton) typed in the list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/job_group.h"
#include "common/records/record_file.h"

namespace shop::shipping {

struct ShipmentJob {
  double job_number = 0;
  std::int64_t header_record = 0;  // of the job's group in "JBFILE.EST"
  double quantity_ordered = 0;     // the header's final quantity
  double quantity_shipped = 0;     // typed in the list
  double count_per_carton = 0;     // typed in the list (box labels)
};

// The job parts of the job file whose customer code (header bytes 1-9) is `customer_code` (9
// characters) and whose group is not empty (a blank or zero status byte), in file order. The
// walk goes by the count in record 1, no further than the file's records.
std::vector<ShipmentJob> collect_customer_jobs(RecordFile& job_file,
                                               std::string_view customer_code);

// The quantity shipped typed in the list: "=" is the quantity ordered; otherwise the number
// the text begins with (shipping_entry.h).
double quantity_shipped_from(std::string_view typed, double quantity_ordered);

// The records of a job group that the shipping documents print from: the header, the ordering
// customer and purchase order (+5), the ship-to address and label text (+7) and the invoice
// description's continuation (+8).
JobGroup read_shipment_group(RecordFile& job_file, std::int64_t header_record);

// Line one of the invoice description (45 characters): the header's 25 and the first 20 of
// record +8. The shipping documents print it as the job's description.
std::string invoice_line_one(const JobGroup& group);

}  // namespace shop::shipping
