#pragma once
// The key-file lists over the payables, receivables-job and vendor files: each opens its data
// file in `directory` for shared reading, lets the user choose the key file where there is a
// choice, and runs pick_by_key_file. directory ends in "/" or is empty. Files are closed on
// return; the list window stays on the screen.
#include <cstdint>
#include <string>

#include "lookups/key_file_list.h"

namespace shop {

// "bills.pay" by "Due Date/Vendor" ("PblList.Pbl"), "Invoice/Vendor" ("InvList.Pbl") or
// "Vendor/Invoice" ("VndList.Pbl"), chosen in a box titled "Search By Invoice " + suffix; the
// list is titled with the button's text, a blank and the suffix. A non-empty filter lists only
// the bills whose vendor code (bytes 0-3) equals it.
PickResult pick_invoice(const std::string& directory, const std::string& filter,
                        const std::string& suffix);

// "arjob.rec" in job-number order ("JobKey.Rec"), titled "Job Number " + suffix. A non-empty
// filter lists only the jobs whose customer record number (the 2 bytes at offset 23) has
// exactly these bytes: pass job_customer_filter(record) to see one customer's jobs.
PickResult pick_job(const std::string& directory, const std::string& filter,
                    const std::string& suffix);

// The filter that restricts pick_job to the jobs of the customer in that record of the
// customer file: the record number as the 2-byte integer the job records hold.
std::string job_customer_filter(std::int64_t customer_record);

// "stdbills.pay" in the order of "StdList.Pbl", titled "Voucher/Vendor " + suffix; the filter
// compares the vendor code (bytes 0-3).
PickResult pick_standard_voucher(const std::string& directory, const std::string& filter,
                                 const std::string& suffix);

// "vendor.inv" by "Name" ("Vendkey.INV", titled "Vendor Name") or "Code" ("VnumKey.INV",
// "Vendor Code"), chosen in a box titled "Search By Vendor". A negative pick_status passed in
// offers a third button, "Invoice": choosing it returns pick_status -1 and picked_record 0
// without opening a file, telling the caller to run its invoice look-up.
PickResult pick_vendor(const std::string& directory, int pick_status);

}  // namespace shop
