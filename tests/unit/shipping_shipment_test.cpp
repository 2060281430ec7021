// The shipment list both shipping programs share: which jobs it lists, how typed quantities are
// read, and the list screen with its counts per carton.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console/console.h"
#include "shipping/shipment/shipment.h"
#include "shipping/shipment/shipping_entry.h"
#include "tests/unit/shipping_fixture.h"

namespace shop::shipping {
namespace {

using testing::bakery_job;
using testing::ShipmentTestJob;

// Writes small job files, collects one customer's jobs from them, and runs the list screen on
// scripted keys, then checks the jobs, the counts and the screen rows. The collected jobs carry
// the whole exchange: they start with the number, header record and quantity ordered, and the
// screen fills in what was shipped and the count per carton. Each case builds its own jobs, so the
// expected numbers can be traced from the case alone.
class Shipments : public testing::ShippingTest {
 protected:
  std::vector<ShipmentJob> collected(const std::vector<ShipmentTestJob>& jobs,
                                     const std::string& code) {
    testing::write_shipment_job_file(rt_.file("JBFILE.EST"), jobs);
    RecordFile file;
    file.open(rt_.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
    return collect_customer_jobs(file, code);
  }
};

// A blank or zero status drops a job, while a billed one stays. Of the six jobs, 2 and 3 fall to
// their status and 5 and 6 to their customer, leaving 1 and 4 for MAPLE.
TEST_F(Shipments, TheCustomersJobsWhateverTheirStatusButEmptyOnes) {
  std::vector<ShipmentTestJob> jobs = {bakery_job(1, 10), bakery_job(2, 20), bakery_job(3, 30),
                                       bakery_job(4, 40), bakery_job(5, 50), bakery_job(6, 60)};
  jobs[1].status = ' ';   // deleted
  jobs[2].status = '\0';  // never written
  jobs[3].status = 'C';   // billed, and shipped later
  // Begins with the same five letters as MAPLE, so a match on the typed part alone would wrongly
  // take this job. The code asked for is padded to nine characters.
  jobs[4].customer_code = "MAPLEWOOD";
  jobs[5].customer_code = "WALK-IN";
  const std::vector<ShipmentJob> maple = collected(jobs, "MAPLE    ");
  ASSERT_EQ(maple.size(), 2u);
  EXPECT_EQ(maple[0].job_number, 1);
  EXPECT_EQ(maple[0].header_record, 2);
  EXPECT_EQ(maple[0].quantity_ordered, 10);
  EXPECT_EQ(maple[1].job_number, 4);
  // Dropped jobs still occupy their groups in the file: the fourth job's header lies three whole
  // groups after the first one's at record 2.
  EXPECT_EQ(maple[1].header_record, 2 + 3 * kJobGroupSize);
  const std::vector<ShipmentJob> walk_in = collected(jobs, "WALK-IN  ");
  ASSERT_EQ(walk_in.size(), 1u);
  EXPECT_EQ(walk_in[0].job_number, 6);
}

TEST_F(Shipments, AListOfAnyLength) {
  std::vector<ShipmentTestJob> jobs;
  for (int j = 1; j <= 620; ++j) jobs.push_back(bakery_job(j, j));
  EXPECT_EQ(collected(jobs, "MAPLE    ").size(), 620u);
}

struct TypedCase {
  const char* typed;
  double value;
};

// Commas and leading blanks are passed over, and reading stops at the first character that cannot
// continue the number. So 2E3 gives 2, not 2000, and text with no digits gives 0. The ten-digit
// case would overflow a 32-bit integer.
TEST(ShippingEntry, TypedQuantitiesAndCounts) {
  const std::vector<TypedCase> cases = {
      {"", 0},          {"1500", 1500},    {"1,500", 1500},  {"12,345,678", 12345678},
      {"-20", -20},     {"  75", 75},      {"12.5", 12.5},   {"12AB", 12},
      {"2E3", 2},       {"X", 0},          {"-", 0},         {"9999999999", 9999999999},
  };
  for (const TypedCase& c : cases) EXPECT_EQ(shipping_number(c.typed), c.value) << c.typed;
  EXPECT_EQ(quantity_shipped_from("=", 2500), 2500);
  EXPECT_EQ(quantity_shipped_from("1,250", 2500), 1250);
  // An empty field means nothing shipped; the quantity ordered is taken for "=".
  EXPECT_EQ(quantity_shipped_from("", 2500), 0);
}

class ShipmentListScreen : public testing::ShippingTest {
 protected:
  ShipmentListScreen() {
    customer_.chosen = true;
    customer_.customer_code = "MAPLE    ";
    customer_.customer_name = "MAPLE LEAF BAKERY        ";
  }

  // The file stays open until the list returns, because the list is handed it along with the jobs.
  // Keys must be queued before the run, which reads them as its typing.
  void take(ListKind kind, const std::vector<ShipmentTestJob>& jobs, const std::string& keys) {
    testing::write_shipment_job_file(rt_.file("JBFILE.EST"), jobs);
    shipment_.job_file.open(rt_.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
    shipment_.jobs = collect_customer_jobs(shipment_.job_file, customer_.customer_code);
    rt_.set_keys(keys);
    const ProgramOutcome out = rt_.run([&] {
      take_shipped_quantities(kind, customer_, shipment_.jobs, shipment_.job_file, &counts_);
    });
    EXPECT_EQ(out.end, ProgramOutcome::End::kReturned) << keys;
    shipment_.job_file.close();
  }

  CustomerChoice customer_;
  Shipment shipment_;
  std::vector<double> counts_;
};

TEST_F(ShipmentListScreen, QuantitiesAndCountsTypedJobByJob) {
  ShipmentTestJob menu = bakery_job(26098, 2500);
  menu.description = "BAKERY MENU 11X17 FOLDED";
  ShipmentTestJob brochure = bakery_job(26120, 1200);
  brochure.description = "CATERING BROCHURE TRIFOLD";
  // "=" is the quantity ordered; ESC ends a field with what it shows.
  take(ListKind::kBoxLabels, {menu, brochure}, "={ENTER}250{ENTER}1,000{ESC}1,200{ENTER}");
  ASSERT_EQ(shipment_.jobs.size(), 2u);
  EXPECT_EQ(shipment_.jobs[0].quantity_shipped, 2500);
  EXPECT_EQ(shipment_.jobs[0].count_per_carton, 250);
  EXPECT_EQ(shipment_.jobs[1].quantity_shipped, 1000);
  // A count above the quantity shipped, 1200 against 1000, is accepted as typed.
  EXPECT_EQ(shipment_.jobs[1].count_per_carton, 1200);
  const Screen& screen = console().screen();
  EXPECT_EQ(screen.row_text(1), "         PRINT BOX LABELS for MAPLE LEAF BAKERY");
  EXPECT_EQ(screen.row_text(3),
            "JOB #    DESCRIPTION                   QTY.ORDERED    QTY.SHIPPED    #/CTN");
  EXPECT_EQ(screen.row_text(2), std::string(79, '='));
  EXPECT_EQ(screen.row_text(4), std::string(79, '='));
  // What was taken stands in the fields.
  EXPECT_EQ(screen.row_text(5),
            " 26098   BAKERY MENU 11X17 FOLDED       2500           2500             250");
  EXPECT_EQ(screen.row_text(6),
            " 26120   CATERING BROCHURE TRIFOLD      1200           1000            1200");
  EXPECT_EQ(counts_, (std::vector<double>{250, 1200}));
}

TEST_F(ShipmentListScreen, PackingSlipsAskNoCount) {
  // In "1,5X" the comma is skipped and the X ends the number, giving 15.
  take(ListKind::kPackingSlips, {bakery_job(1, 100), bakery_job(2, 200)}, "1,5X{ENTER}={ENTER}");
  EXPECT_EQ(shipment_.jobs[0].quantity_shipped, 15);
  EXPECT_EQ(shipment_.jobs[1].quantity_shipped, 200);
  const Screen& screen = console().screen();
  EXPECT_EQ(screen.row_text(3).find("#/CTN"), std::string::npos);
  // Typed text stays as typed; "=" shows the quantity taken.
  EXPECT_EQ(screen.row_text(5).substr(54), "1,5X");
  // The blank before 200 is the sign's place, so typed text begins one column left of a shown
  // number's digits.
  EXPECT_EQ(screen.row_text(6).substr(54), " 200");
}

TEST_F(ShipmentListScreen, ALongListScrollsUnderItsHeads) {
  std::vector<ShipmentTestJob> jobs;
  std::string keys;
  for (int j = 1; j <= 30; ++j) {
    // Ordered quantities are ten times the typed ones, so job 30 must end with 30 and not 300.
    jobs.push_back(bakery_job(j, 10 * j));
    keys += std::to_string(j) + "{ENTER}";
  }
  take(ListKind::kPackingSlips, jobs, keys);
  ASSERT_EQ(shipment_.jobs.size(), 30u);
  EXPECT_EQ(shipment_.jobs[29].quantity_shipped, 30);
  const Screen& screen = console().screen();
  EXPECT_EQ(screen.row_text(3).substr(0, 5), "JOB #");
  // Rows 5 to 23 hold the last nineteen jobs, the cursor on row 24 below them.
  EXPECT_EQ(screen.row_text(5).substr(0, 4), " 12 ");
  // Nineteen rows for thirty jobs push the first eleven off, which puts job 12 on row 5 and job 30
  // on row 23.
  EXPECT_EQ(screen.row_text(23).substr(0, 4), " 30 ");
}

}  // namespace
}  // namespace shop::shipping
