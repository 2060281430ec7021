// Print runs of box labels: every carton of every job with a quantity shipped, on the output
// chosen in the dialog, with the printer's control texts only where they belong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console/console.h"
#include "common/runtime/env.h"
#include "shipping/labels/label_run.h"
#include "shipping/labels/quentaro_program.h"
#include "tests/unit/shipping_fixture.h"

namespace shop::quentaro {
namespace {

using testing::bakery_job;
using testing::ShipmentTestJob;

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The label a job's carton gets, its texts as wide as their fields.
BoxLabel expected_label(const ShipmentTestJob& job, std::vector<std::string> from,
                        std::int64_t box, std::int64_t quantity, std::int64_t boxes) {
  BoxLabel label;
  label.from = std::move(from);
  label.ship_to = {padded(job.ship_to.name, 25), padded(job.ship_to.address, 25),
                   padded(job.ship_to.city_line, 34), padded(job.ship_to.fourth_line, 20)};
  label.label_text = padded(job.label_text, 10);
  label.purchase_order = padded(job.purchase_order, 10);
  label.description = padded(job.invoice, 25) + padded(job.invoice_tail, 20);
  label.job_number = job.job_number;
  label.box = box;
  label.quantity = quantity;
  label.boxes = boxes;
  return label;
}

std::string printed_label(const BoxLabel& label) {
  std::string text;
  for (const std::string& line : box_label_lines(label)) text += line + "\r\n";
  return text;
}

const std::vector<std::string> kOurFirm = {"HILLTOP PRINTING COMPANY", "1200 INDUSTRIAL PARKWAY",
                                           "SPRINGDALE, OH 45246"};

class LabelRun : public testing::ShippingTest {
 protected:
  // The session as the list leaves it: the jobs with their typed quantities and counts.
  void list(const std::vector<ShipmentTestJob>& jobs, const std::vector<std::pair<double, double>>& typed) {
    jobs_ = jobs;
    testing::write_shipment_job_file(rt_.file("JBFILE.EST"), jobs);
    shipping::open_shipment_files(session_.shipment, 5, OpenKind::SharedRead);
    session_.shipment.jobs = shipping::collect_customer_jobs(session_.shipment.job_file, "MAPLE    ");
    for (std::size_t i = 0; i < typed.size(); ++i) {
      session_.shipment.jobs[i].quantity_shipped = typed[i].first;
      session_.shipment.jobs[i].count_per_carton = typed[i].second;
    }
  }

  ProgramOutcome print(const std::string& keys, LabelOption option) {
    rt_.set_keys(keys);
    return rt_.run([&] { print_labels(session_, option); });
  }

  std::vector<ShipmentTestJob> jobs_;
  Session session_;
};

TEST_F(LabelRun, EveryCartonToAFileAndNothingToThePrinter) {
  list({bakery_job(26101, 900), bakery_job(26102, 1000), bakery_job(26103, 700),
        bakery_job(26104, 700), bakery_job(26105, 500)},
       {{900, 300}, {1000, 300}, {0, 300}, {-50, 300}, {500, 0}});
  const ProgramOutcome out = print("fLABELS.TXT{F1}", LabelOption::kFromOurFirm);
  EXPECT_EQ(out.end, ProgramOutcome::End::kReturned);

  // Evenly: three cartons of 300. With a rest: three of 300 and one of 100, box 4 of 4. No
  // label for nothing shipped or less than nothing; the job without a count is skipped.
  std::string expected = "<I><WA><WB><NA><NB>";
  for (std::int64_t box = 1; box <= 3; ++box) {
    expected += printed_label(expected_label(jobs_[0], kOurFirm, box, 300, 3));
  }
  for (std::int64_t box = 1; box <= 4; ++box) {
    expected += printed_label(expected_label(jobs_[1], kOurFirm, box, box < 4 ? 300 : 100, 4));
  }
  EXPECT_EQ(read_whole_file(rt_.file("LABELS.TXT")).value_or(""), expected);
  EXPECT_EQ(rt_.printed(), "");
  EXPECT_GE(find_screen(rt_.screens(), "NO COUNT PER CARTON FOR JOB 26105 - NO LABELS PRINTED"), 0);
}

TEST_F(LabelRun, TheFromBlockOfEachOption) {
  ShipmentTestJob job = bakery_job(26101, 100);
  job.ordering = {"CORNERSTONE CHURCH", "15 CHAPEL LANE", "MASON, OH 45040", ""};
  list({job}, {{100, 100}});
  print("{F1}", LabelOption::kFromOrderingCustomer);
  print("{F1}", LabelOption::kPrePrinted);
  const std::vector<std::string> ordering = {padded(job.ordering.name, 25),
                                             padded(job.ordering.address, 25),
                                             padded(job.ordering.city_line, 34)};
  const std::string set_up = "<I><WA><WB><NA><NB>";
  EXPECT_EQ(rt_.printed(), set_up + printed_label(expected_label(job, ordering, 1, 100, 1)) +
                               set_up + printed_label(expected_label(job, {}, 1, 100, 1)));
}

TEST_F(LabelRun, OnTheScreenEachLabelInTwoHalvesUntilEsc) {
  list({bakery_job(26101, 900)}, {{900, 300}});
  // Label 1: its first half, its second half; label 2: its first half, ESC.
  const ProgramOutcome out = print("c{F1} {ENTER}{ESC}", LabelOption::kFromOurFirm);
  EXPECT_EQ(out.end, ProgramOutcome::End::kReturned);
  EXPECT_EQ(rt_.printed(), "");
  std::vector<DumpedScreen> pauses;
  for (const DumpedScreen& screen : rt_.screens()) {
    if (screen.text().find("Press Any Key to Continue, <ESC>=Exit") != std::string::npos) {
      pauses.push_back(screen);
    }
  }
  ASSERT_EQ(pauses.size(), 3u);
  // Lines 1-23 of a label, then lines 24-42 from the top of a cleared screen.
  EXPECT_EQ(pauses[0].lines[13], "     MAPLE LEAF BAKERY");
  EXPECT_EQ(pauses[0].lines[3], "     HILLTOP PRINTING COMPANY");
  EXPECT_EQ(pauses[1].lines[4], "        INVOICE TEXT OF 26101    A" + std::string(9, ' ') + "   300");
  EXPECT_EQ(pauses[1].lines[9], "                                      1            3");
  EXPECT_EQ(pauses[2].lines[13], "     MAPLE LEAF BAKERY");
  for (const DumpedScreen& screen : pauses) {
    for (const char* control : {"<I>", "<WA>", "<WB>", "<NA>", "<NB>"}) {
      EXPECT_EQ(screen.text().find(control), std::string::npos) << control << " on the screen";
    }
  }
}

}  // namespace
}  // namespace shop::quentaro
