// Packing slips: one slip per ship-to address, full slips continued on the next number, the
// receipt footer, and the counter file every station shares.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/printer/printer.h"
#include "shipping/shipment/shipment.h"
#include "shipping/slips/packing_slip.h"
#include "shipping/slips/slip_counter.h"
#include "tests/unit/shipping_fixture.h"

namespace shop::brisalon {
namespace {

using testing::bakery_job;
using testing::kBakery;
using testing::kEastStore;
using testing::ShipmentTestJob;

const std::string kCrLf = "\r\n";
const std::string kRule(79, '=');
const std::string kDashes(79, '-');

std::string spaces(std::size_t n) { return std::string(n, ' '); }

// A slip's heading as the printer gets it; `set_up` when it is the program run's first.
std::string heading(int number, SlipOption option, const AddressBlock& from, const AddressBlock& to,
                    bool set_up) {
  auto padded = [](std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
  };
  const std::string stars(23, '*');
  // The set-up texts count in the print position: the stars' tab to column 30 is 7 shorter.
  std::string text = (set_up ? "<I><NB>" + spaces(22) : spaces(29)) + stars + kCrLf +
                     spaces(29) + "P A C K I N G   S L I P" + kCrLf + spaces(29) + stars + kCrLf;
  if (option == SlipOption::kFromOurFirm) {
    text += spaces(4) + "HILLTOP PRINTING COMPANY - 1200 INDUSTRIAL PARKWAY - SPRINGDALE, OH 45246" + kCrLf;
  }
  const std::string number_text = "Packing Slip #:  " + std::to_string(number) + " ";
  text += kCrLf + number_text + spaces(59 - number_text.size()) + "DATE: 12-31-2026" + kCrLf + kCrLf;
  text += option == SlipOption::kFromOurFirm ? "For:" + spaces(35) + "Ship To:" : "From:" + spaces(34) + "To:";
  text += kCrLf;
  text += spaces(4) + padded(from.name, 25) + spaces(15) + padded(to.name, 25) + kCrLf;
  text += spaces(4) + padded(from.address, 25) + spaces(15) + padded(to.address, 25) + kCrLf;
  text += spaces(4) + padded(from.city_line, 34) + spaces(6) + padded(to.city_line, 34) + kCrLf;
  text += kCrLf + kCrLf + kRule + kCrLf + "JOB #   QTY.ORD.   QTY.SHIP   P.O.Nr.       DESCRIPTION" +
          kCrLf + kRule + kCrLf;
  return text;
}

// A job line: "#######", the quantities in free format at columns 9 and 20, the purchase order
// at 31 and the description at 45.
std::string job_line(const ShipmentTestJob& job, const std::string& shipped) {
  auto at = [](std::string line, std::size_t column, const std::string& text) {
    line.resize(column - 1, ' ');
    return line + text;
  };
  std::string po = job.purchase_order;
  po.resize(10, ' ');
  std::string description = job.description;
  description.resize(25, ' ');
  const std::string number = std::to_string(static_cast<long>(job.job_number));
  std::string line = spaces(7 - number.size()) + number;
  line = at(line, 9, " " + std::to_string(static_cast<long>(job.quantity_ordered)) + " ");
  line = at(line, 20, shipped);
  line = at(line, 31, po);
  line = at(line, 45, description);
  return line + kCrLf + kDashes + kCrLf;
}

// The footer after `jobs` job lines, the slip left for the next address with `filled` lines
// of one blank before it.
std::string footer(int jobs, int filled = 0) {
  std::string text;
  for (int i = 0; i < filled; ++i) text += " " + kCrLf;
  const int count = 6 + 2 * jobs + filled;
  for (int line = count; line <= 40; ++line) text += kCrLf;
  return text + "Received By:" + std::string(20, '.') + kCrLf + kCrLf + "Number of Boxes: " + kCrLf +
         "<FF>" + kCrLf;
}

class PackingSlips : public testing::ShippingTest {
 protected:
  // The jobs of the list with the quantities typed for them.
  void list(const std::vector<ShipmentTestJob>& jobs, const std::vector<double>& shipped) {
    jobs_ = jobs;
    testing::write_shipment_job_file(rt_.file("JBFILE.EST"), jobs);
    shipping::open_shipment_files(shipment_, 4, OpenKind::Update);
    shipment_.jobs = shipping::collect_customer_jobs(shipment_.job_file, "MAPLE    ");
    for (std::size_t i = 0; i < shipped.size(); ++i) shipment_.jobs[i].quantity_shipped = shipped[i];
  }

  void print(SlipOption option = SlipOption::kFromOurFirm) {
    const SlipRun run{option, &shipment_.firm_lines, &shipment_.job_file, &counter_, &set_up_};
    print_packing_slips(run, shipment_.jobs, printer());
  }

  std::optional<std::int32_t> counter_file_number() const {
    return testing::slip_counter_in(counter_file());
  }

  std::vector<ShipmentTestJob> jobs_;
  shipping::Shipment shipment_;
  SlipCounter counter_;
  bool set_up_ = false;
};

TEST_F(PackingSlips, OneAddressOneSlipByteForByte) {
  testing::write_slip_counter(counter_file(), 7);
  list({bakery_job(26098, 2500), bakery_job(26099, 1200), bakery_job(26100, 300)}, {2500, 0, 150});
  print();
  const std::string job_line_1 = "  26098  2500       2500      PO-26098      JOB 26098" + spaces(16);
  const std::string job_line_3 = "  26100  300        150       PO-26100      JOB 26100" + spaces(16);
  EXPECT_EQ(rt_.printed(),
            "<I><NB>" + spaces(22) + std::string(23, '*') + kCrLf +                                //
                spaces(29) + "P A C K I N G   S L I P" + kCrLf +                                  //
                spaces(29) + std::string(23, '*') + kCrLf +                                       //
                "    HILLTOP PRINTING COMPANY - 1200 INDUSTRIAL PARKWAY - SPRINGDALE, OH 45246" + kCrLf +
                kCrLf +                                                                           //
                "Packing Slip #:  7 " + spaces(40) + "DATE: 12-31-2026" + kCrLf +                 //
                kCrLf +                                                                           //
                "For:" + spaces(35) + "Ship To:" + kCrLf +                                        //
                "    MAPLE LEAF BAKERY" + spaces(23) + "MAPLE LEAF BAKERY" + spaces(8) + kCrLf +   //
                "    118 ORCHARD ROAD" + spaces(24) + "118 ORCHARD ROAD" + spaces(9) + kCrLf +     //
                "    SPRINGDALE, OH 45246" + spaces(20) + "SPRINGDALE, OH 45246" + spaces(14) + kCrLf +
                kCrLf + kCrLf + kRule + kCrLf +                                                   //
                "JOB #   QTY.ORD.   QTY.SHIP   P.O.Nr.       DESCRIPTION" + kCrLf + kRule + kCrLf +
                // The job shipping nothing is left out; the count is then 6 + 2 x 2 = 10.
                job_line_1 + kCrLf + kDashes + kCrLf + job_line_3 + kCrLf + kDashes + kCrLf +
                [] {
                  std::string blank_lines;
                  for (int line = 10; line <= 40; ++line) blank_lines += kCrLf;
                  return blank_lines;
                }() +
                "Received By:...................." + kCrLf + kCrLf + "Number of Boxes: " + kCrLf +
                "<FF>" + kCrLf);
  EXPECT_EQ(counter_file_number(), 8);
}

TEST_F(PackingSlips, EighteenJobsFillOneSlipAndBeginTheNext) {
  std::vector<ShipmentTestJob> jobs;
  std::vector<double> shipped;
  for (int j = 0; j < 18; ++j) {
    jobs.push_back(bakery_job(26200 + j, 100));
    shipped.push_back(100);
  }
  testing::write_slip_counter(counter_file(), 41);
  list(jobs, shipped);
  print();
  std::string expected = heading(41, SlipOption::kFromOurFirm, kBakery, kBakery, true);
  for (int j = 0; j < 17; ++j) expected += job_line(jobs[j], " 100 ");
  expected += footer(17) + heading(42, SlipOption::kFromOurFirm, kBakery, kBakery, false) +
              job_line(jobs[17], " 100 ") + footer(1);
  EXPECT_EQ(rt_.printed(), expected);
  EXPECT_EQ(counter_file_number(), 43);
}

TEST_F(PackingSlips, ANewSlipForEachChangeOfAddress) {
  // The store's address differs from the shop's in every line; the third job's ship-to only
  // in its street, under the same name.
  AddressBlock same_name_other_street = kBakery;
  same_name_other_street.address = "120 ORCHARD ROAD";
  list({bakery_job(26301, 500), bakery_job(26302, 600, kEastStore), bakery_job(26303, 700),
        bakery_job(26304, 800, same_name_other_street)},
       {500, 600, -20, 800});
  print(SlipOption::kFromOrderingCustomer);
  const SlipOption from = SlipOption::kFromOrderingCustomer;
  // A negative quantity shipped is printed as it stands.
  EXPECT_EQ(rt_.printed(),
            heading(0, from, kBakery, kBakery, true) + job_line(jobs_[0], " 500 ") + footer(1, 31) +
                heading(1, from, kBakery, kEastStore, false) + job_line(jobs_[1], " 600 ") +
                footer(1, 31) + heading(2, from, kBakery, kBakery, false) +
                job_line(jobs_[2], "-20 ") + footer(1, 31) +
                heading(3, from, kBakery, same_name_other_street, false) +
                job_line(jobs_[3], " 800 ") + footer(1));
  // No counter file before: the first slip is 0, and the file holds 4 afterwards.
  EXPECT_EQ(counter_file_number(), 4);
}

TEST_F(PackingSlips, ARunBeginsWithItsFirstJobAndPrintsNoEmptySlip) {
  list({bakery_job(26401, 500), bakery_job(26402, 600, kEastStore)}, {500, 600});
  print();
  const std::string first_run = rt_.printed();
  // The same list again: its first slip is the shop's again, with its job, and the printer
  // set-up is not sent twice in one program run.
  print();
  EXPECT_EQ(rt_.printed().substr(first_run.size()),
            heading(2, SlipOption::kFromOurFirm, kBakery, kBakery, false) +
                job_line(jobs_[0], " 500 ") + footer(1, 31) +
                heading(3, SlipOption::kFromOurFirm, kBakery, kEastStore, false) +
                job_line(jobs_[1], " 600 ") + footer(1));
  // Nothing shipped: no slip, and no number taken.
  for (shipping::ShipmentJob& job : shipment_.jobs) job.quantity_shipped = 0;
  const std::string before = rt_.printed();
  print();
  EXPECT_EQ(rt_.printed(), before);
  EXPECT_EQ(counter_file_number(), 4);
}

TEST_F(PackingSlips, TheCounterIsReadForEverySlip) {
  list({bakery_job(26501, 500)}, {500});
  EXPECT_EQ(counter_.next_number(), 0);
  // A reset stands until a slip takes it; leaving without printing keeps the file's number.
  testing::write_slip_counter(counter_file(), 17);
  counter_.reset(500);
  EXPECT_EQ(counter_.next_number(), 500);
  EXPECT_EQ(counter_file_number(), 17);
  print();
  EXPECT_NE(rt_.printed().find("Packing Slip #:  500 "), std::string::npos);
  EXPECT_EQ(counter_file_number(), 501);
  // Another station printed slips 501 to 509 meanwhile: the next slip here is 510.
  testing::write_slip_counter(counter_file(), 510);
  EXPECT_EQ(counter_.next_number(), 510);
  print();
  EXPECT_NE(rt_.printed().find("Packing Slip #:  510 "), std::string::npos);
  EXPECT_EQ(counter_file_number(), 511);
}

}  // namespace
}  // namespace shop::brisalon
