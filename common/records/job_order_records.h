#pragma once
// The records of a job group that say who the part is for and how it is described, as structs
// with their tables (layouts in job_file_record.h):
//   +4 (bytes 211-215)  who estimated and sells it: the estimator's initials, the salesman
//   +5                  the ordering customer and the purchase order
//   +7                  the ship-to address and the label text
//   +8                  the invoice description after its first 25 characters
// Bytes the layouts leave to programs outside the suite keep what the record holds.
#include <array>
#include <string>

#include "common/records/job_file_record.h"
#include "common/records/record_table.h"

namespace shop {

// An address block: the name and three lines.
struct AddressBlock {
  std::string name;         // 25 characters
  std::string address;      // 25
  std::string city_line;    // 34
  std::string fourth_line;  // 20

  friend bool operator==(const AddressBlock&, const AddressBlock&) = default;
};

// The table of an address block whose name lies in `name` and whose lines follow it.
constexpr auto address_table(TextField name, TextField address, TextField city_line,
                             TextField fourth_line) {
  return record_table<AddressBlock>(
      bind(&AddressBlock::name, name), bind(&AddressBlock::address, address),
      bind(&AddressBlock::city_line, city_line), bind(&AddressBlock::fourth_line, fourth_line));
}

// Record +4, bytes 211-215 (the bindery slots and flags before them are in bindery_part.h).
struct PartStaffRecord {
  std::string estimator_initials;  // 3 characters, written by the estimate menu
  int salesman_number = 0;

  friend bool operator==(const PartStaffRecord&, const PartStaffRecord&) = default;
};

constexpr auto kPartStaffTable = record_table<PartStaffRecord>(
    bind(&PartStaffRecord::estimator_initials, bindery_second_record::kEstimatorInitials),
    bind(&PartStaffRecord::salesman_number, bindery_second_record::kSalesmanNumber));

// Record +5.
struct OrderingCustomerRecord {
  // Four groups of six 2-byte integers.
  std::array<std::array<int, 6>, ordering_customer_record::kLeadGroupCount> lead_groups{};
  AddressBlock customer;
  std::string purchase_order;  // 10 characters, printed under "P.O.Nr."

  friend bool operator==(const OrderingCustomerRecord&, const OrderingCustomerRecord&) = default;
};

constexpr auto kOrderingCustomerTable = [] {
  namespace o = ordering_customer_record;
  using R = OrderingCustomerRecord;
  return record_table<R>(
      bind(&R::lead_groups,
           entries(entries(Int16Field{0}, {.count = 6, .stride = kInt16Width}),
                   {.count = o::kLeadGroupCount, .stride = o::kLeadGroupWidth})),
      bind(&R::customer, address_table(o::kName, o::kAddress, o::kCityLine, o::kFourthLine)),
      bind(&R::purchase_order, o::kPurchaseOrder));
}();

// Record +7.
struct ShipToRecord {
  AddressBlock ship_to;
  std::string label_text;  // 10 characters, printed on box labels

  friend bool operator==(const ShipToRecord&, const ShipToRecord&) = default;
};

constexpr auto kShipToTable = [] {
  namespace s = ship_to_record;
  return record_table<ShipToRecord>(
      bind(&ShipToRecord::ship_to, address_table(s::kName, s::kAddress, s::kCityLine, s::kFourthLine)),
      bind(&ShipToRecord::label_text, s::kLabelText));
}();

// Record +8. The invoice description's line one is the header's 25 characters followed by
// line_one_tail; line two is line_two.
struct InvoiceContinuationRecord {
  std::string line_one_tail;  // 20 characters
  std::string line_two;       // 60 characters

  friend bool operator==(const InvoiceContinuationRecord&,
                         const InvoiceContinuationRecord&) = default;
};

constexpr auto kInvoiceContinuationTable = record_table<InvoiceContinuationRecord>(
    bind(&InvoiceContinuationRecord::line_one_tail, invoice_continuation_record::kLineOneTail),
    bind(&InvoiceContinuationRecord::line_two, invoice_continuation_record::kLineTwo));

}  // namespace shop
