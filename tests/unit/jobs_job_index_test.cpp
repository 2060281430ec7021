// The actual-hours program's job index: which groups it takes, and the order its sort leaves
// them in, equal job numbers included.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "jobs/actual/job_index.h"
#include "tests/unit/jobs_test_files.h"
#include "tests/unit/records_temp_dir.h"

namespace shop {
namespace {

using namespace shop::actual;

using testing::RecordsTempDir;

std::vector<JobIndexEntry> entries(const std::vector<std::pair<float, std::int64_t>>& pairs) {
  std::vector<JobIndexEntry> out;
  for (const auto& [number, record] : pairs) out.push_back({number, record});
  return out;
}

TEST(JobIndex, TakesTheOpenGroupsWithTheWholePartOfTheirJobNumber) {
  RecordsTempDir dir;
  using testing::test_job_part;
  testing::write_test_job_file(dir.file("JBFILE.EST"),
                               {test_job_part('*', 1234.6f), test_job_part('H', 500), test_job_part('B', 700),
                                test_job_part('C', 800), test_job_part(' ', 900), test_job_part('S', 300),
                                test_job_part('I', 100), test_job_part('\0', 200)});
  RecordFile file;
  file.open(dir.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  EXPECT_EQ(build_job_index(file), entries({{1234, 2}, {700, 28}, {300, 67}}));
}

TEST(JobIndex, AnEmptyJobFileGivesAnEmptyIndex) {
  RecordsTempDir dir;
  RecordFile file;
  file.open(dir.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  EXPECT_TRUE(build_job_index(file).empty());
}

TEST(JobIndex, ACountPastTheEndOfTheFileStopsAtItsLastRecord) {
  // A damaged record 1 that counts two thousand million records, more than any count can be,
  // or no number at all: the walk ends with the file.
  RecordsTempDir dir;
  testing::write_test_job_file(dir.file("JBFILE.EST"),
                               {testing::test_job_part('*', 26087), testing::test_job_part('B', 26104)});
  RecordFile file;
  file.open(dir.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  for (const float count : {2e9f, 3e9f, std::numeric_limits<float>::quiet_NaN()}) {
    testing::put_header_count_bytes(file, count);
    EXPECT_EQ(build_job_index(file), entries({{26087, 2}, {26104, 15}})) << count;
  }
}

TEST(JobIndex, TheSortOrdersByJobNumberAndShufflesEqualNumbers) {
  struct Case {
    std::vector<std::pair<float, std::int64_t>> file_order;
    std::vector<std::pair<float, std::int64_t>> sorted;
  };
  const Case cases[] = {
      {{}, {}},
      {{{7, 2}}, {{7, 2}}},
      // The three parts of one job do not keep their file order.
      {{{26087, 2}, {26087, 15}, {26087, 28}}, {{26087, 15}, {26087, 2}, {26087, 28}}},
      {{{26104, 2}, {26087, 15}, {26087, 28}, {26087, 41}, {26098, 54}},
       {{26087, 41}, {26087, 28}, {26087, 15}, {26098, 54}, {26104, 2}}},
      {{{5, 2}, {3, 15}, {5, 28}, {1, 41}, {5, 54}, {3, 67}, {2, 80}},
       {{1, 41}, {2, 80}, {3, 15}, {3, 67}, {5, 28}, {5, 54}, {5, 2}}},
  };
  for (const Case& c : cases) {
    std::vector<JobIndexEntry> index = entries(c.file_order);
    shell_sort_keys(index);
    EXPECT_EQ(index, entries(c.sorted));
  }
}

TEST(JobIndex, FindsEveryPartOfAJobNumberInIndexOrder) {
  const std::vector<JobIndexEntry> index = entries({{0, 80}, {26087, 41}, {26087, 15}, {26098, 54}});
  EXPECT_EQ(find_job_blocks(index, 26087), (std::vector<std::int64_t>{41, 15}));
  EXPECT_EQ(find_job_blocks(index, 0), (std::vector<std::int64_t>{80}));
  EXPECT_TRUE(find_job_blocks(index, 26087.5f).empty());
}

}  // namespace
}  // namespace shop
