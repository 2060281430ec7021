/*
 * Gives each shipping test files and a block of its own to work on. A test derives from
 * ShippingTest, whose constructor moves into the scratch directory, fills the block and writes the
 * firm lines; the test then writes the job file and, where it needs one, the slip counter, and can
 * read the counter back afterwards. The writers fill a record buffer field by field and then write
 * it under a record number, counted from 1.
 */
#pragma once
// What the shipping tests share: a test runtime whose current directory is its scratch
// directory (the packing slips' counter lives in the current directory), a block whose paths
// point there and whose printer control texts are short visible marks, and writers for the job
// file, the firm lines and the slip counter.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/records/job_group.h"
#include "common/records/record_file.h"
#include "common/runtime/test_runtime.h"
#include "shipping/shipment/firm_lines.h"
#include "shipping/slips/slip_counter.h"
#include "tests/support/scoped_current_directory.h"

namespace shop::testing {

// A job part as the shipping documents read it.
struct ShipmentTestJob {
  char status = 'B';
  std::string customer_code = "MAPLE";
  double job_number = 0;
  std::string description;      // header, 25 characters
  double quantity_ordered = 0;
  std::string invoice;          // header, the first 25 characters of the invoice description
  std::string invoice_tail;     // record +8, the next 20
  AddressBlock ordering;
  std::string purchase_order;
  AddressBlock ship_to;
  std::string label_text;
};

// The fourth line is empty here and filled in kEastStore, so tests have an address of three lines
// and one of four.
inline const AddressBlock kBakery{"MAPLE LEAF BAKERY", "118 ORCHARD ROAD", "SPRINGDALE, OH 45246", ""};
inline const AddressBlock kEastStore{"MAPLE LEAF BAKERY - EAST", "3300 KEMPER ROAD",
                                     "SHARONVILLE, OH 45241", "ATTN: STORE MANAGER"};

// Texts carry the job number, so a test can tell which job a printed line came from. The cast to
// long matters: std::to_string on a double would add six decimals, "JOB 2612.000000" for "JOB
// 2612".
inline ShipmentTestJob bakery_job(double job_number, double quantity_ordered,
                                  const AddressBlock& ship_to = kBakery) {
  ShipmentTestJob job;
  job.job_number = job_number;
  job.description = "JOB " + std::to_string(static_cast<long>(job_number));
  job.quantity_ordered = quantity_ordered;
  job.invoice = "INVOICE TEXT OF " + std::to_string(static_cast<long>(job_number));
  job.invoice_tail = "AND ITS TAIL";
  job.ordering = kBakery;
  job.purchase_order = "PO-" + std::to_string(static_cast<long>(job_number));
  job.ship_to = ship_to;
  job.label_text = "FRAGILE";
  return job;
}

inline void write_shipment_job_file(const std::string& path, const std::vector<ShipmentTestJob>& jobs) {
  RecordFile file;
  file.open(path, kJobFileRecordLength, OpenKind::Update);
  const auto groups = static_cast<std::int64_t>(jobs.size());
  // The count includes the header record itself: two jobs give 1 + 2 * kJobGroupSize.
  file.set(estimate_file_header::kRecordCount, static_cast<double>(1 + kJobGroupSize * groups));
  file.write(1);
  // Groups count from 1 and the vector from 0, hence the g - 1 below.
  for (std::int64_t g = 1; g <= groups; ++g) {
    const ShipmentTestJob& job = jobs[static_cast<std::size_t>(g - 1)];
    JobGroup group;
    group.header.status = job.status;
    group.header.customer_code = job.customer_code;
    group.header.job_number = job.job_number;
    group.header.job_description = job.description;
    group.header.final_quantity = job.quantity_ordered;
    group.header.invoice_description = job.invoice;
    group.invoice_continuation.line_one_tail = job.invoice_tail;
    group.ordering_customer.customer = job.ordering;
    group.ordering_customer.purchase_order = job.purchase_order;
    group.ship_to.ship_to = job.ship_to;
    group.ship_to.label_text = job.label_text;
    // Saves the group's records together, from the first record number worked out for group g.
    kJobGroupRecords.save(file, group_first_record(g, kJobGroupSize), group);
  }
}

// Records 2 on; record 1 is not read.
inline void write_firm_lines(const std::string& path, const std::vector<std::string>& lines) {
  RecordFile file;
  file.open(path, shipping::kFirmLineLength, OpenKind::Update);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // One field spans the whole record, so the line is all that the record holds.
    file.set(TextField{0, shipping::kFirmLineLength}, lines[i]);
    // The first line, i = 0, goes to record 2; the five lines of kFirm fill records 2 to 6.
    file.write(static_cast<std::int64_t>(i + 2));
  }
}

inline const std::vector<std::string> kFirm = {"HILLTOP PRINTING COMPANY", "1200 INDUSTRIAL PARKWAY",
                                               "SPRINGDALE, OH 45246", "(513) 555-0142",
                                               "FAX (513) 555-0143"};

// The counter file's number, or nullopt when there is no file or it is empty.
inline std::optional<std::int32_t> slip_counter_in(const std::string& path) {
  // The order matters: file_size throws for a file that does not exist, so exists is asked first.
  // An empty file has no record 1 to read.
  if (!std::filesystem::exists(path) || std::filesystem::file_size(path) == 0) return std::nullopt;
  RecordFile file;
  file.open(path, brisalon::slip_counter_record::kRecordLength, OpenKind::SharedRead);
  file.read(1);
  return file.get(brisalon::slip_counter_record::kNextNumber);
}

// Sets the number a test starts from; slip_counter_in reads the same field of record 1 back.
inline void write_slip_counter(const std::string& path, std::int32_t number) {
  RecordFile file;
  file.open(path, brisalon::slip_counter_record::kRecordLength, OpenKind::Update);
  file.set(brisalon::slip_counter_record::kNextNumber, number);
  file.write(1);
}

class ShippingTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so common_block() is already the one belonging to
  // rt_ when the slots are set.
  ShippingTest() : cwd_(rt_.dir()) {
    CommonBlock& block = common_block();
    // Tables and data share one directory, so a test finds files of both kinds through rt_.file.
    block.set_text(slot::kTablePath, rt_.dir());
    block.set_text(slot::kDataPath, rt_.dir());
    block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
    block.set_number(slot::kScreenForeground, 7);
    block.set_number(slot::kScreenBackground, 1);
    block.set_text(slot::kPrinterInit, "<I>");
    block.set_text(slot::kPrinterWideA, "<WA>");
    block.set_text(slot::kPrinterWideB, "<WB>");
    block.set_text(slot::kPrinterNormalA, "<NA>");
    block.set_text(slot::kPrinterNormalB, "<NB>");
    block.set_text(slot::kPrinterFormFeed, "<FF>");
    write_firm_lines(rt_.file("DATA.EST"), kFirm);
  }

  // Only names the path: the constructor does not write this file, so a test that needs a given
  // number calls write_slip_counter first.
  std::string counter_file() const { return rt_.file("NextPK.EST"); }

  // Must stay declared before cwd_: members are built in the order of declaration, and cwd_ takes
  // its directory from rt_. They are destroyed in reverse, so cwd_ goes while rt_ still exists.
  TestRuntime rt_;
  ScopedCurrentDirectory cwd_;
};

}  // namespace shop::testing
