// The demo shop's files that the other look-up lists read: salesmen, the three tax tables, two
// code tables, vendors, payables bills and standard vouchers with their key files. The shop's
// accounting programs that would keep them are not part of this suite; these few records let
// every list be opened on the demo shop.
#include <algorithm>
#include <string>
#include <vector>

#include "common/demo_shop/demo_shop_part.h"
#include "common/records/customer_files.h"
#include "common/records/record_file.h"
#include "lookups/demo_shop/demo_key_files.h"
#include "lookups/lookup_files.h"

namespace {

namespace files = shop::lookup_files;
using shop::TextField;
using shop::OpenKind;
using shop::RecordFile;
using shop::demo::DemoKey;
using shop::demo::padded;

// The buffer keeps what the last record put there, so the writers below clear it before setting
// fields. Fields left unset are then blanks, not remains of the record before.
void blank(RecordFile& file) { std::fill(file.buffer().begin(), file.buffer().end(), ' '); }

// Salesmen 1 to 30 in records 2 to 31; the customers name salesmen 01 to 03.
void write_salesmen(const std::string& dir) {
  const std::vector<std::string> names = {"TOM BRENNAN", "LINDA OKAFOR", "RAY CASTILLO",
                                          "JUDY HALVORSEN", "HOUSE ACCOUNT"};
  RecordFile file;
  file.open(dir + std::string(files::kSalesmanFile), files::kSmallTableLength, OpenKind::Update);
  blank(file);
  file.write(1);
  for (int n = 1; n <= files::kSalesmanCount; ++n) {
    blank(file);
    // Only the first five salesmen have names. Numbers 6 to 30 are still written, as blank
    // records, so the file has its full length and salesman n is found in record n + 1.
    if (n <= static_cast<int>(names.size())) file.set(files::kSalesmanName, names[n - 1]);
    file.write(n + 1);
  }
  file.close();
}

// Serves both the tax tables and the code tables: a text with its number.
struct District {
  const char* name;
  int code;
};

// The name comes without its extension, which is added here; write_code_table takes the full file
// name instead.
void write_tax_table(const std::string& dir, const std::string& name,
                     const std::vector<District>& districts) {
  namespace tax = files::tax_district;
  RecordFile file;
  file.open(dir + name + ".REC", files::kSmallTableLength, OpenKind::Update);
  blank(file);
  // This count is the number of districts itself, without the 1 that the key files add: four local
  // districts store 4 and fill records 2 to 5.
  file.set(tax::kCount, static_cast<double>(districts.size()));
  file.write(1);
  for (std::size_t i = 0; i < districts.size(); ++i) {
    blank(file);
    file.set(tax::kName, districts[i].name);
    file.set(tax::kCode, districts[i].code);
    file.write(static_cast<std::int64_t>(i) + 2);
  }
  file.close();
}

void write_tax_tables(const std::string& dir) {
  write_tax_table(dir, "LCLTAX", {{"SPRINGDALE", 1}, {"HAMILTON", 2}, {"FAIRFIELD", 3},
                                  {"MASON", 4}});
  write_tax_table(dir, "OTHTAX", {{"SCHOOL DST", 1}, {"TRANSIT", 2}});
  write_tax_table(dir, "STATAX", {{"OHIO", 1}, {"KENTUCKY", 2}, {"INDIANA", 3}});
}

// Code tables of 32-byte records: a 2-byte code and its text from record 2.
constexpr std::size_t kCodeTableLength = 32;

// Unlike a tax table, a code table stores no count: record 1 stays blank and the codes follow from
// record 2.
void write_code_table(const std::string& dir, const std::string& name,
                      const std::vector<District>& codes) {
  RecordFile file;
  file.open(dir + name, kCodeTableLength, OpenKind::Update);
  blank(file);
  file.write(1);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    blank(file);
    file.set(files::code_table::kCode, codes[i].code);
    // The text field is put together here from its offset and width, while the code has a ready
    // field of its own.
    file.set(TextField{files::code_table::kTextOffset, files::code_table::kTextWidth},
                  codes[i].name);
    file.write(static_cast<std::int64_t>(i) + 2);
  }
  file.close();
}

void write_code_tables(const std::string& dir) {
  write_code_table(dir, "TERMS.REC", {{"NET 30 DAYS", 1}, {"NET 10 DAYS", 2},
                                      {"2% 10, NET 30", 3}, {"CASH ON DELIVERY", 4},
                                      {"PREPAID", 5}});
  write_code_table(dir, "SHIPVIA.REC", {{"CUSTOMER PICK-UP", 1}, {"OUR TRUCK", 2},
                                        {"UPS GROUND", 3}, {"FREIGHT LINE", 4}});
}

// The texts are literals, so the pointers stay valid for the whole run.
struct Vendor {
  const char* code;  // digits, so the vendor file also serves as a table with a number text
  const char* name;
  const char* zip;
};

// Deliberate order matters little here, because the key files do the sorting. Records 2 to 6
// follow this list: by name they come out as 3, 4, 5, 6, 2 and by number as 3, 6, 2, 5, 4.
const std::vector<Vendor> kVendors = {
    {"1040", "MIDWEST PAPER SUPPLY", "45202"},     {"1010", "ACME INK COMPANY", "45014"},
    {"1200", "BUCKEYE BINDERY SERVICES", "43215"}, {"1100", "CENTRAL PLATE & FILM", "45011"},
    {"1020", "DAYTON FREIGHT LINES", "45402"},
};

void write_vendors(const std::string& dir) {
  namespace v = files::vendor;
  RecordFile file;
  file.open(dir + std::string(files::kVendorFile), files::kVendorLength, OpenKind::Update);
  blank(file);
  file.write(1);
  std::vector<DemoKey> by_name;
  std::vector<DemoKey> by_code;
  std::int64_t record = 2;
  for (const Vendor& vendor : kVendors) {
    blank(file);
    file.set(v::kCode, vendor.code);
    file.set(v::kName, vendor.name);
    file.set(v::kZip, vendor.zip);
    file.write(record);
    // Each key carries the number of the record just written, which is what ties the key file to
    // the vendor file. The counter must therefore advance only after both keys are taken.
    by_name.push_back(DemoKey{record, padded(vendor.name, shop::kVendorNameKeys.key_width)});
    by_code.push_back(DemoKey{record, vendor.code});
    ++record;
  }
  file.close();
  shop::demo::write_demo_key_file(dir, shop::kVendorNameKeys, by_name);
  shop::demo::write_demo_key_file(dir, shop::kVendorNumberKeys, by_code);
}

struct Bill {
  const char* vendor;
  const char* invoice;
  const char* due;  // MMDDYY
};

// Vendor 1040 has two bills and two bills fall due on 011527, so the vendor order and the due date
// order both have a tie to settle.
const std::vector<Bill> kBills = {
    {"1040", "A-20931", "011527"}, {"1010", "58812", "010827"}, {"1040", "A-21007", "020527"},
    {"1100", "7731", "011527"},    {"1200", "B-0412", "013027"},
};

// The due date as the key orders it: YYMMDD.
std::string due_key(const std::string& mmddyy) {
  // Puts the year first so that byte order is date order within a century: "011527" becomes
  // "270115", which sorts before "270205". Needs all six digits, as substr throws when the text is
  // shorter than four characters.
  return mmddyy.substr(4, 2) + mmddyy.substr(0, 4);
}

void write_bills(const std::string& dir) {
  namespace b = files::bill;
  RecordFile file;
  file.open(dir + std::string(files::kBillsFile), files::kBillsLength, OpenKind::Update);
  blank(file);
  file.write(1);
  std::vector<DemoKey> by_due_date, by_invoice, by_vendor;
  std::int64_t record = 2;
  for (const Bill& bill : kBills) {
    blank(file);
    file.set(b::kVendorCode, bill.vendor);
    file.set(b::kInvoiceNumber, bill.invoice);
    file.set(b::kDueDate, bill.due);
    file.write(record);
    // Both parts are padded to their field widths before they are joined, so the second part
    // starts at the same place in every key and a short code cannot shift it.
    const std::string vendor = padded(bill.vendor, b::kVendorCode.width);
    const std::string invoice = padded(bill.invoice, b::kInvoiceNumber.width);
    // The vendor settles equal dates: of the two bills due 011527, 1040 in record 2 comes before
    // 1100 in record 5. The full order is records 3, 2, 5, 6, 4.
    by_due_date.push_back(
        DemoKey{record, padded(due_key(bill.due) + vendor, shop::kPayableKeys.key_width)});
    // Invoices compare as text, so digits come before letters and "58812" before "7731". The order
    // is records 3, 5, 2, 4, 6.
    by_invoice.push_back(DemoKey{record, invoice + vendor});
    // With the vendor in front, the bills of one vendor lie together, ordered by invoice: records
    // 2 and 4 of vendor 1040 become neighbours.
    by_vendor.push_back(
        DemoKey{record, padded(vendor + invoice, shop::kVendorBillKeys.key_width)});
    ++record;
  }
  file.close();
  shop::demo::write_demo_key_file(dir, shop::kPayableKeys, by_due_date);
  shop::demo::write_demo_key_file(dir, shop::kInvoiceKeys, by_invoice);
  shop::demo::write_demo_key_file(dir, shop::kVendorBillKeys, by_vendor);
}

struct Voucher {
  const char* vendor;
  const char* number;
  const char* description;
};

const std::vector<Voucher> kVouchers = {
    {"1020", "SV-001", "MONTHLY FREIGHT CONTRACT"},
    {"1040", "SV-002", "STANDING PAPER ORDER"},
    {"1100", "SV-003", "PLATE PROCESSOR LEASE"},
};

void write_standard_vouchers(const std::string& dir) {
  namespace sv = files::standard_voucher;
  RecordFile file;
  file.open(dir + std::string(files::kStandardVoucherFile), files::kStandardVoucherLength,
            OpenKind::Update);
  blank(file);
  file.write(1);
  std::vector<DemoKey> keys;
  std::int64_t record = 2;
  for (const Voucher& voucher : kVouchers) {
    blank(file);
    file.set(sv::kVendorCode, voucher.vendor);
    file.set(sv::kVoucherNumber, voucher.number);
    file.set(sv::kDescription, voucher.description);
    file.write(record);
    // The voucher number leads and the vendor follows, so vouchers sort by number first. The three
    // here are already in that order and keep records 2, 3, 4.
    keys.push_back(DemoKey{record, padded(voucher.number, sv::kVoucherNumber.width) +
                                       padded(voucher.vendor, sv::kVendorCode.width)});
    ++record;
  }
  file.close();
  shop::demo::write_demo_key_file(dir, shop::kStandardVoucherKeys, keys);
}

// The single entry handed to the demo shop below. A new writer must be called from here, or its
// file is not written.
void write_lookup_tables(const std::string& dir) {
  write_salesmen(dir);
  write_tax_tables(dir);
  write_code_tables(dir);
  write_vendors(dir);
  write_bills(dir);
  write_standard_vouchers(dir);
}

const shop::demo::DemoShopPart kLookupTablesPart("30-lookup-tables", write_lookup_tables);

}  // namespace
