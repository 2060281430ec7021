#pragma once
// The two families of key passes: the four customer key files from "CUSTOMER.REC" and the three
// job key files from "ARJOB.REC", all in data_path. Each pass makes one key file through
// key_pass; this is where the passes differ: their order, keys, chunk sizes, screens, the header
// records they write, the empty-file checks and the disk prompts.
#include <cstdint>
#include <functional>
#include <string_view>

#include "sorting/key_pass.h"

namespace shop::sorting {

// One finished pass, for whoever watches the passes (the benchmark).
struct PassReport {
  int pass = 0;                // 1 to 4 for customers, 1 to 3 for jobs
  std::string_view key_file;   // "CUSTKEY.REC" ...
  KeyPassResult result;
};
using PassFinished = std::function<void(const PassReport&)>;

// How each pass makes its key file from its parameters: key_pass.
using KeyPassEngine = std::function<KeyPassResult(const KeyPassParameters&)>;

struct SortOptions {
  PassFinished finished;  // told after each pass
  KeyPassEngine engine;   // empty: key_pass; the tests put their own around it
};

// Customer passes 1 to 4 into "CUSTKEY.REC" (code), "CUSTSM.REC" (salesman and name),
// "CUSTZIP.REC" (zip) and "CUSTAKEY.REC" (name). Pass 1 writes the record count into the header
// (record 1, bytes 0-3) and shows the status line; the disk prompt comes before passes 2 and 3
// unless no_swap_flag is "Y"; after pass 4 header bytes 24-27 are set to 0. A customer file
// without records, found by pass 1 or after a disk prompt, shows "NO CUSTOMERS IN FILE" and
// ends the passes there. work_counter is left as the last pass left it. From its first open of
// "CUSTOMER.REC" to its end the sort holds the sorter lock on it (sorter_lock.h): a second
// customer sort meanwhile stops with error 70. Returns to the caller, which hands over; file
// failures raise ShopError.
void build_customer_keys(const SortOptions& options = {});

// Job passes 1 to 3 into "JOBKEY.REC" (job number), "JOBCKEY.REC" (customer code and job
// number) and "JOBAKEY.REC" (customer name and job number), one key for the first record of each
// job (2, 9, 16, ...). Pass 1 writes the record count into the header of "ARJOB.REC"; bytes
// 24-27 of the header of "CUSTOMER.REC" are set to 0 during pass 2, and those of "ARJOB.REC" and
// then "CUSTOMER.REC" after pass 3. A job's customer part is blanks when its customer record
// number is not one of the customer file's customers (0, negative, 1 or past the end). An empty
// job file shows "NO JOBS IN FILE" and ends the passes. No disk prompts. The sort holds the
// sorter lock on "ARJOB.REC" from its first open to its end.
void build_job_keys(const SortOptions& options = {});

}  // namespace shop::sorting
