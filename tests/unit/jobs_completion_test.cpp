// The two completion choices, byte for byte on the job file: what they change and that they
// change nothing else.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "jobs/actual/hours_job.h"
#include "jobs/actual/job_completion.h"
#include "tests/unit/jobs_test_files.h"
#include "tests/unit/records_temp_dir.h"

namespace shop {
namespace {

using namespace shop::actual;

using hours_record::Value;
using Bytes = std::vector<std::uint8_t>;

Bytes read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A part with an estimate over-run (slot 1), a press partly done (12), a final bindery slot
// (16) and step-and-repeat hours without an estimate (29).
testing::TestJobPart test_part(char status) {
  testing::TestJobPart part{status, 26087, "PROGRAM TEXT 24 PAGES", 2, 0, {1, 0, 3}};
  part.hours[1] = testing::slot_hours(4, 0, 5.5f, 0);
  part.hours[12] = testing::slot_hours(6, 2, 3, 0);
  part.hours[16] = testing::slot_hours(-1, 0, 1, 0);
  part.hours[29] = testing::slot_hours(0, 0, 2, 0);
  return part;
}

class JobCompletion : public ::testing::TestWithParam<char> {
 protected:
  JobCompletion() {
    testing::write_test_job_file(path(), {test_part(GetParam())});
    before_ = read_bytes(path());
    file_.open(path(), kJobFileRecordLength, OpenKind::Update);
  }
  std::string path() const { return dir_.file("JBFILE.EST"); }

  // The file as it was, with record +10's slot values and the status replaced.
  Bytes expected(const std::vector<std::pair<int, std::array<std::int16_t, 4>>>& slots, char status) const {
    Bytes bytes = before_;
    const std::size_t header = (2 - 1) * kJobFileRecordLength;
    const std::size_t hours = header + 10 * kJobFileRecordLength;
    bytes[header] = static_cast<std::uint8_t>(status);
    for (int s : hours_record::kStoredSlots) {
      std::array<std::int16_t, 4> values{};
      for (const auto& [slot, v] : slots) {
        if (slot == s) values = v;
      }
      for (int i = 0; i < 4; ++i) {
        const std::size_t at = hours + hours_record::value_field(s, static_cast<Value>(i)).offset;
        bytes[at] = static_cast<std::uint8_t>(values[i] & 0xff);
        bytes[at + 1] = static_cast<std::uint8_t>((values[i] >> 8) & 0xff);
      }
    }
    return bytes;
  }
  char completed() const { return GetParam() == 'S' ? 'S' : 'H'; }

  testing::RecordsTempDir dir_;
  Bytes before_;
  RecordFile file_;
};

TEST_P(JobCompletion, AssumeActualEqualsEstimated) {
  HoursJob job = load_job_for_hours(file_, 2);
  complete_job_as_estimated(file_, job);
  file_.close();
  EXPECT_EQ(read_bytes(path()),
            expected({{1, {-400, 0, 400, 0}}, {12, {-600, 200, 600, 200}}, {16, {-100, 0, 100, 0}},
                      {29, {0, 0, 0, 0}}},
                     completed()));
  // What the report then shows as entered: the estimate less the former to-date hours.
  EXPECT_FLOAT_EQ(job.hours[1].added_straight, -1.5f);
  EXPECT_FLOAT_EQ(job.hours[12].added_straight, 3);
  EXPECT_FLOAT_EQ(job.hours[12].added_overtime, 2);
  EXPECT_FLOAT_EQ(job.hours[16].added_straight, 0);
  EXPECT_FLOAT_EQ(job.hours[29].added_straight, -2);
}

TEST_P(JobCompletion, AcceptActualHoursAsEntered) {
  complete_job_as_entered(file_, 2);
  file_.close();
  EXPECT_EQ(read_bytes(path()),
            expected({{1, {-400, 0, 550, 0}}, {12, {-600, 200, 300, 0}}, {16, {-100, 0, 100, 0}},
                      {29, {0, 0, 200, 0}}},
                     completed()));
}

INSTANTIATE_TEST_SUITE_P(Statuses, JobCompletion, ::testing::Values('*', 'S'),
                         [](const ::testing::TestParamInfo<char>& info) {
                           return info.param == 'S' ? std::string("StatusS") : std::string("StatusStar");
                         });

}  // namespace
}  // namespace shop
