// The estimate start NUVELTAS from KALUMER's "new estimate", against the estimate work file as
// it finds it: missing, holding an estimate, or held open by a program in another window.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "estimating/estimate_work_file.h"
#include "tests/support/demo_shop.h"
#include "tests/support/record_file_holder.h"

namespace shop::testing {
namespace {

constexpr const char* kQuestion = "REPLACE THE ESTIMATE IN THE WORK FILE? (Y/N)";

class EstimateStart : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shop_.made()); }

  std::string work_file() const { return (shop_.dir() / "PASSB.EST").string(); }

  // An estimate of the shop's in the work file: two parts' worth of records, a description.
  void put_estimate() const {
    RecordFile work;
    work.open(work_file(), kJobFileRecordLength, OpenKind::Update);
    estimating::write_fresh_estimate(work);
    estimating::write_job_description(work, 1, "OLD ESTIMATE");
    work.close();
  }

  std::string description() const {
    RecordFile work;
    work.open(work_file(), kJobFileRecordLength, OpenKind::SharedRead);
    work.read(1);
    return work.get_text(job_header::kJobDescription);
  }

  RunResult run(const std::string& keys) const { return shop_.run("KALUMER", keys).run(); }

  DemoShop shop_;
};

// Another program holds the work file (an estimate open in another window): the start reports
// error 70 with the locked-file line, replaces nothing and goes back to the menu.
TEST_F(EstimateStart, AWorkFileHeldElsewhereIsLeftWhole) {
  put_estimate();
  const std::string before = read_whole_file(work_file());
  RecordFileHolder other_window(work_file(), "update", "220");
  ASSERT_EQ(other_window.first_line(), "ready");

  const RunResult r = run("1x{ESC}");
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  const int error = find_screen(r, "NUVELTAS", "ERROR 70:");
  ASSERT_GE(error, 0) << dump(r);
  EXPECT_NE(r.screens[error].text().find("Error attempting to open a LOCKED file"), std::string::npos);
  EXPECT_EQ(find_screen(r, "NUVELTAS", kQuestion), -1) << dump(r);
  EXPECT_GT(find_screen(r, "KALUMER", "ESTIMATING MENU", error), error) << dump(r);
  EXPECT_EQ(find_screen(r, "ORTELAN", ""), -1) << dump(r);
  EXPECT_EQ(read_whole_file(work_file()), before);
  EXPECT_EQ(other_window.finish(), 0);
}

struct AnswerCase {
  const char* keys;        // after KALUMER's choice 1
  bool replaced;
  const char* next;        // the program that follows the start
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << "keys " << c.keys; }
};

class EstimateStartAnswer : public EstimateStart, public ::testing::WithParamInterface<AnswerCase> {};

// An estimate in the work file is replaced only on "Y"; "N" and ESC keep it and go back to the
// menu. Other keys are not taken.
TEST_P(EstimateStartAnswer, AnEstimateInTheWorkFileIsReplacedOnlyWhenTheUserSaysSo) {
  const AnswerCase& c = GetParam();
  put_estimate();
  const RunResult r = run(std::string("1") + c.keys);
  const int asked = find_screen(r, "NUVELTAS", kQuestion);
  ASSERT_GE(asked, 0) << dump(r);
  EXPECT_GT(find_screen(r, c.next, "", asked), asked) << dump(r);
  EXPECT_EQ(description(), c.replaced ? std::string(25, ' ') : "OLD ESTIMATE" + std::string(13, ' '));
}

INSTANTIATE_TEST_SUITE_P(Answers, EstimateStartAnswer,
                         ::testing::Values(AnswerCase{"xY", true, "ORTELAN"},
                                           AnswerCase{"y", true, "ORTELAN"},
                                           AnswerCase{"xN{ESC}", false, "KALUMER"},
                                           AnswerCase{"{ESC}{ESC}", false, "KALUMER"}));

// No work file yet: nothing to ask, a fresh estimate of 39 records.
TEST_F(EstimateStart, WithoutAWorkFileTheStartAsksNothing) {
  const RunResult r = run("1");
  EXPECT_EQ(find_screen(r, "NUVELTAS", kQuestion), -1) << dump(r);
  EXPECT_GE(find_screen(r, "ORTELAN", "JOB DESCRIPTION"), 0) << dump(r);
  EXPECT_EQ(read_whole_file(work_file()).size(), 39u * kJobFileRecordLength);
}

}  // namespace
}  // namespace shop::testing
