#pragma once
// The record files the look-up lists and the customer prompt read, beside the customer and job
// files and key files of common/records/customer_files.h: names as the lists spell them (names
// are matched without regard to case), record lengths and the fields the lists show.
#include <cstddef>
#include <string_view>

#include "common/records/customer_files.h"
#include "common/records/typed_field.h"

namespace shop::lookup_files {

// The customer list and the quote and history look-up programs name the customer file so.
constexpr std::string_view kCustomerFileForLists = "customer.rec";
// The job list names the receivables job file so.
constexpr std::string_view kArJobFileForLists = "arjob.rec";

// The customer and job key files as the lists name them.
constexpr KeyFileLayout kCustomerNameKeys{"CustAKey.REC", shop::kCustomerNameKeys.record_length,
                                          shop::kCustomerNameKeys.key_width};
constexpr KeyFileLayout kCustomerCodeKeys{"CustKey.REC", shop::kCustomerCodeKeys.record_length,
                                          shop::kCustomerCodeKeys.key_width};
constexpr KeyFileLayout kCustomerZipKeys{"CustZip.REC", shop::kCustomerZipKeys.record_length,
                                         shop::kCustomerZipKeys.key_width};
constexpr KeyFileLayout kJobNumberKeys{"JobKey.Rec", shop::kJobNumberKeys.record_length,
                                       shop::kJobNumberKeys.key_width};

// --- Payables: "bills.pay" (535) with three key files, "stdbills.pay" (256) with one (their key
// files are declared in customer_files.h).
constexpr std::string_view kBillsFile = "bills.pay";
constexpr std::size_t kBillsLength = 535;
namespace bill {
constexpr TextField kVendorCode{0, 4};
constexpr TextField kInvoiceNumber{4, 8};
constexpr TextField kDueDate{80, 6};
}  // namespace bill

constexpr std::string_view kStandardVoucherFile = "stdbills.pay";
constexpr std::size_t kStandardVoucherLength = 256;
namespace standard_voucher {
constexpr TextField kVendorCode{0, 4};
constexpr TextField kVoucherNumber{36, 8};
constexpr TextField kDescription{44, 30};
}  // namespace standard_voucher

// --- Vendors: "vendor.inv" (190); its key files have 2-byte record numbers.
constexpr std::string_view kVendorFile = "vendor.inv";
constexpr std::size_t kVendorLength = 190;
namespace vendor {
constexpr TextField kCode{0, 4};
constexpr TextField kName{4, 24};
constexpr TextField kZip{76, 9};
}  // namespace vendor

// --- Small tables of 30-byte records.
constexpr std::size_t kSmallTableLength = 30;

// "sales.REC": records 2 to 31 hold the names of salesmen 1 to 30.
constexpr std::string_view kSalesmanFile = "sales.REC";
constexpr int kSalesmanCount = 30;
constexpr TextField kSalesmanName{0, 30};

// The tax tables "LCLTAX.REC", "OTHTAX.REC", "STATAX.REC": record 1 bytes 10-11 hold the number of
// districts, records 2 onwards a district each.
namespace tax_district {
constexpr TextField kName{0, 10};
constexpr Int16Field kCode{10};
constexpr Int16Field kCount{10};  // in record 1
}  // namespace tax_district

// Code tables (any file the caller names): records 2 to 21, a 2-byte code and its text.
constexpr int kCodeTableEntries = 20;
namespace code_table {
constexpr Int16Field kCode{0};
constexpr std::size_t kTextOffset = 2;
constexpr std::size_t kTextWidth = 30;
}  // namespace code_table

}  // namespace shop::lookup_files
