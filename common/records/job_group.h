#pragma once
// A whole job group as structs: every record of the group through its own table, read from and
// written to a file in one call (kJobGroupRecords below). A job part of the job or history file and an estimate part of
// the work file have 13 records; a stored quote has 10 (+0 to +9) and leaves the hours and the
// costing records at their defaults. Record +9 is carried whole by the programs that copy
// groups and has no struct; its bytes, like every byte no table binds, stay as the file holds
// them.
#include <cstdint>

#include "common/records/bindery_part.h"
#include "common/records/costing_records.h"
#include "common/records/estimate_detail_records.h"
#include "common/records/hours_record.h"
#include "common/records/job_header_record.h"
#include "common/records/job_order_records.h"
#include "common/records/group_table.h"

namespace shop {

struct JobGroup {
  JobHeaderRecord header;                         // +0
  PreparationRecord preparation;                  // +1
  PreparationMoreRecord preparation_more;         // +2
  BinderyPart bindery;                            // +3, +4 (slots and flags), +6
  PartStaffRecord staff;                          // +4, after the flags
  OrderingCustomerRecord ordering_customer;       // +5
  ShipToRecord ship_to;                           // +7
  InvoiceContinuationRecord invoice_continuation; // +8
  CostCenterHoursRecord hours;                    // +10
  MaterialAmountsRecord material_amounts;         // +11
  LinePricesRecord line_prices;                   // +12

  friend bool operator==(const JobGroup&, const JobGroup&) = default;
};

// Record `offset` of the group fills `member` through `table`: one row of a group table of
// JobGroup, for a program that reads or writes only some records of the group.
template <class Member, class Table>
constexpr auto member_record(int offset, Member JobGroup::*member, Table table) {
  return in_record(offset, record_table<JobGroup>(bind(member, table)));
}

// Every record of the group (group_table.h): kJobGroupRecords.load(file, header_record, group,
// group_size) reads it, .save(...) writes it back; group_size is kJobGroupSize or
// kQuoteGroupSize. Records past the end of the file read as zero bytes.
constexpr auto kJobGroupRecords = [] {
  namespace g = group_record;
  using G = JobGroup;
  return group_table<G>(
      member_record(g::kHeader, &G::header, kJobHeaderTable),
      member_record(g::kPreparation, &G::preparation, kPreparationTable),
      member_record(g::kPreparationMore, &G::preparation_more, kPreparationMoreTable),
      member_record(g::kBinderyFirst, &G::bindery, kBinderySlotsTable),
      member_record(g::kBinderySecond, &G::bindery, kBinderyFlagsTable),
      member_record(g::kBinderySecond, &G::staff, kPartStaffTable),
      member_record(g::kOrderingCustomer, &G::ordering_customer, kOrderingCustomerTable),
      member_record(g::kMiscellaneous, &G::bindery, kMiscCostsTable),
      member_record(g::kShipTo, &G::ship_to, kShipToTable),
      member_record(g::kInvoiceContinuation, &G::invoice_continuation, kInvoiceContinuationTable),
      member_record(g::kHours, &G::hours, kCostCenterHoursTable),
      member_record(g::kCostingFirst, &G::material_amounts, kMaterialAmountsTable),
      member_record(g::kCostingSecond, &G::line_prices, kLinePricesTable));
}();

}  // namespace shop
