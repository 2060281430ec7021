#pragma once
// The shipment list both shipping programs show after the customer is chosen: the customer's
// jobs one a line, in which the user types, job by job, the quantity shipped ("=" for the
// quantity ordered) and, for box labels, the count per carton.
#include <string>
#include <vector>

#include "common/records/record_file.h"
#include "lookups/customer_prompt.h"
#include "shipping/shipment/shipment_jobs.h"

namespace shop::shipping {

// What the list asks: the quantity shipped (packing slips), or that and the count per carton.
enum class ListKind { kPackingSlips, kBoxLabels };

// The customer's jobs from the job file, under the banner "  READING FILES -- Please Be
// Patient  ". None: "NO JOBS THIS CUSTOMER" for a moment, and an empty list.
std::vector<ShipmentJob> read_customer_jobs(RecordFile& job_file, const CustomerChoice& customer);

// Shows the jobs under "PRINT BOX LABELS for " or "PRINT PACKING SLIP for " and the customer's
// name, and takes each job's quantity shipped at column 55 (10 characters) and, for box
// labels, its count per carton at column 70 (6 characters). The count field first shows
// counts_by_position's count at the job's place in the list (the one typed there for the
// previous customer, 0 at first), and the typed count is kept there. The list scrolls under
// its column heads when it runs past row 24. ESC ends a field with what it shows; the list
// goes on to the next job. The box labels' list sets work_counter to 0, so that the next
// report printed after the labels starts a new page.
void take_shipped_quantities(ListKind kind, const CustomerChoice& customer,
                             std::vector<ShipmentJob>& jobs, RecordFile& job_file,
                             std::vector<double>* counts_by_position);

}  // namespace shop::shipping
