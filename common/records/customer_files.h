#pragma once
// The customer file "CUSTOMER.REC", the receivables job file "ARJOB.REC", their header record and
// the key files through which the look-up lists find a customer or a job. All of them lie in
// data_path; names are matched without regard to case ("customer.rec", "CustKey.REC").
//
// The key sorter (VOMIREK) rewrites the header record of the two data files and rebuilds the
// seven key files from them; the customer prompt and the look-up lists read them. Customer and
// job records themselves are written by the shop's programs outside this suite: only the fields
// below are read, every other byte passes through as it stands.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/typed_field.h"

namespace shop {

class RecordFile;

// ---------------------------------------------------------------------------------------------
// The two data files.

constexpr std::string_view kCustomerFileName = "CUSTOMER.REC";
constexpr std::size_t kCustomerRecordLength = 356;

constexpr std::string_view kArJobFileName = "ARJOB.REC";
constexpr std::size_t kArJobRecordLength = 140;

// Customers and jobs begin at record 2; record 1 is the data-file header.
constexpr std::int64_t kFirstDataRecord = 2;

// Record 1 of "CUSTOMER.REC" and "ARJOB.REC".
namespace data_file_header {
constexpr SingleField kRecordCount{0};  // records in the file, record 1 included
constexpr Field kNotUsed{4, 20};        // not used by the suite; left as it stands
constexpr SingleField kSortReset{24};   // set to 0 by the key sorter after each sort
}  // namespace data_file_header

// CustomerRecord: records 2 onwards of "CUSTOMER.REC", one customer a record.
namespace customer_record {
constexpr TextField kCode{0, 9};             // "WALK-IN  " is the walk-in pseudo-customer
constexpr TextField kName{9, 25};
constexpr TextField kAddress{34, 25};
constexpr TextField kCityLine{59, 34};       // its last 9 characters are the zip code
constexpr TextField kZip{84, 9};             // the end of the city line
constexpr TextField kFurtherAddress{93, 25};
constexpr TextField kFurtherCityLine{118, 34};
constexpr TextField kSalesman{243, 2};       // two bytes, compared as they stand
}  // namespace customer_record

constexpr std::string_view kWalkInCustomerCode = "WALK-IN  ";

// ArJobRecord: records 2 onwards of "ARJOB.REC", seven records a job. Only a job's first record
// is read field by field.
namespace ar_job_record {
constexpr TextField kJobNumber{15, 8};
constexpr Int16Field kCustomerRecord{23};  // the customer's record in "CUSTOMER.REC"
constexpr TextField kText{26, 50};         // the job's line in the job look-up list
}  // namespace ar_job_record

constexpr int kArJobGroupSize = 7;

// The first record of job j (from 1): 7j - 5, that is 2, 9, 16, ...
constexpr std::int64_t ar_job_first_record(std::int64_t job) {
  return kArJobGroupSize * job - (kArJobGroupSize - kFirstDataRecord);
}

// The jobs a job file of record_count records (record 1 included) holds for the key sorter:
// INT(record_count / 7). A last group of 6 records counts, one of 1 to 5 does not.
constexpr std::int64_t ar_job_count(std::int64_t record_count) {
  return record_count < 0 ? 0 : record_count / kArJobGroupSize;
}

// Whether a job's customer record number names a customer of a customer file of
// customer_record_count records: 2 to the count. 0 or negative means "no customer"; 1 (the
// header) and numbers past the end of the file are treated the same way.
constexpr bool is_customer_record_number(std::int64_t record_number,
                                         std::int64_t customer_record_count) {
  return record_number >= kFirstDataRecord && record_number <= customer_record_count;
}

// Re-reads record 1 of an open data file, sets the one header field to value (a single) and
// writes record 1 back, so that every other byte of the header stays as it is on disk. A file
// without a whole record 1 is left alone (there is no header to update).
void update_data_file_header(RecordFile& file, SingleField field, double value);

// ---------------------------------------------------------------------------------------------
// Key files. KeyFileRecord: a record number into the data file (a single, or a 2-byte integer in
// the two vendor key files), then the key exactly as the sorter built it. Record 1 holds the
// count (keys + 1) in the record-number field, the rest of it blanks as the sorter writes it;
// keys follow from record 2 in ascending byte order. Records past the count may hold older keys
// (key files are never shortened) and are never read.

struct KeyFileLayout {
  std::string_view name;       // as the sorter names it ("CUSTKEY.REC")
  std::size_t record_length;
  std::size_t key_width;

  // Record length minus key width: 4 (a single), otherwise 2 (an integer).
  constexpr std::size_t pointer_width() const {
    return record_length - key_width == 4 ? 4 : 2;
  }
  constexpr Field pointer_field() const { return Field{0, pointer_width()}; }
  constexpr Field key_field() const {
    return Field{pointer_width(), record_length - pointer_width()};
  }
};

// The seven key files the sorter writes.
constexpr KeyFileLayout kCustomerCodeKeys{"CUSTKEY.REC", 13, 9};       // customer code
constexpr KeyFileLayout kCustomerSalesmanKeys{"CUSTSM.REC", 31, 27};   // salesman (2), name (25)
constexpr KeyFileLayout kCustomerZipKeys{"CUSTZIP.REC", 13, 9};        // zip code
constexpr KeyFileLayout kCustomerNameKeys{"CUSTAKEY.REC", 29, 25};     // customer name
constexpr KeyFileLayout kJobNumberKeys{"JOBKEY.REC", 12, 8};           // job number
constexpr KeyFileLayout kJobCustomerCodeKeys{"JOBCKEY.REC", 21, 17};   // code (9), job (8)
constexpr KeyFileLayout kJobCustomerNameKeys{"JOBAKEY.REC", 37, 33};   // name (25), job (8)

// Key files of the same layout that the shop's programs outside this suite write and the
// look-up lists read.
constexpr KeyFileLayout kPayableKeys{"PblList.Pbl", 15, 11};       // over "bills.pay"
constexpr KeyFileLayout kInvoiceKeys{"InvList.Pbl", 16, 12};       // over "bills.pay"
constexpr KeyFileLayout kVendorBillKeys{"VndList.Pbl", 17, 13};    // over "bills.pay"
constexpr KeyFileLayout kStandardVoucherKeys{"StdList.Pbl", 16, 12};  // over "stdbills.pay"
constexpr KeyFileLayout kVendorNameKeys{"Vendkey.INV", 17, 15};    // over "vendor.inv", 2-byte
constexpr KeyFileLayout kVendorNumberKeys{"VnumKey.INV", 6, 4};    // over "vendor.inv", 2-byte

// Record 1 of a key file as the sorter writes it into the buffer: count (keys + 1) in the
// record-number field, blanks after it. The file's record length must be the layout's.
void set_key_count_record(RecordFile& file, const KeyFileLayout& layout, std::int64_t count);

// A key record into the buffer: the record number (a single or an integer, per the layout) and
// the key, blank-padded or cut to the key width.
void set_key_record(RecordFile& file, const KeyFileLayout& layout, std::int64_t record_number,
                    std::string_view key);

// The record number of the key record in the buffer, rounded to a whole number as readers do.
std::int64_t key_record_number(const RecordFile& file, const KeyFileLayout& layout);

// The key of the key record in the buffer, as stored (trailing blanks included).
std::string key_record_key(const RecordFile& file, const KeyFileLayout& layout);

}  // namespace shop
