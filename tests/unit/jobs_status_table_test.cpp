// The job status report's table of open job parts: what it takes from the job file, and its five
// orders.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "jobs/deskora/job_table.h"
#include "jobs/deskora/job_table_sort.h"
#include "tests/unit/jobs_test_files.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::deskora {
namespace {

using testing::RecordsTempDir;

TEST(JobStatusTable, TakesTheOpenPartsWithTheirKeysInFileOrder) {
  RecordsTempDir dir;
  std::vector<testing::TestJobPart> parts;
  for (char status : {'*', 'H', 'B', 'C', 'S', ' ', 'I'}) {
    testing::TestJobPart part = testing::test_job_part(status, 26000.75f + static_cast<float>(parts.size()));
    part.customer_code = "MAPLE";
    part.due_date = "12/31/87";
    part.job_class = 10;
    part.salesman = static_cast<int>(parts.size()) + 1;
    parts.push_back(part);
  }
  testing::write_test_job_file(dir.file("JBFILE.EST"), parts);
  RecordFile file;
  file.open(dir.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::SharedRead);
  const std::vector<JobTableEntry> table = load_job_table(file);
  const std::vector<JobTableEntry> expected = {
      {"MAPLE    ", 2, 26000, "871231", 10, 1},
      {"MAPLE    ", 28, 26002, "871231", 10, 3},
      {"MAPLE    ", 54, 26004, "871231", 10, 5},
  };
  EXPECT_EQ(table, expected);
}

TEST(JobStatusTable, AnEmptyFileOrACountPastTheEndStopsAtTheFilesLastRecord) {
  RecordsTempDir dir;
  RecordFile file;
  file.open(dir.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  EXPECT_TRUE(load_job_table(file).empty());
  file.close();

  testing::write_test_job_file(dir.file("JBFILE.EST"), {testing::test_job_part('*', 1)});
  file.open(dir.file("JBFILE.EST"), kJobFileRecordLength, OpenKind::Update);
  // Beyond the file, beyond any 4-byte count (once error 6), or no number at all.
  for (const float count : {1e9f, 3e9f, std::numeric_limits<float>::quiet_NaN()}) {
    testing::put_header_count_bytes(file, count);
    EXPECT_EQ(load_job_table(file).size(), 1u) << count;
  }
}

TEST(JobStatusTable, DueDateKeys) {
  const struct {
    std::string date, key;
  } cases[] = {
      {"12/31/87", "871231"}, {"01/02/88", "880102"}, {"        ", "      "}, {"", "      "}, {"1/2/88", "  1//8"},
  };
  for (const auto& c : cases) EXPECT_EQ(due_date_key(c.date), c.key) << c.date;
}

// Entries named by their header record, to read the order a sort leaves.
JobTableEntry entry(std::int64_t record, std::string customer, double job, std::string key, int job_class,
                    int salesman) {
  return {std::move(customer), record, job, std::move(key), job_class, salesman};
}

std::vector<std::int64_t> order_of(const std::vector<JobTableEntry>& table) {
  std::vector<std::int64_t> records;
  for (const JobTableEntry& e : table) records.push_back(e.header_record);
  return records;
}

TEST(JobStatusTable, EachSortKindOnASmallTable) {
  const std::vector<JobTableEntry> table = {
      entry(2, "MAPLE    ", 26098, "880315", 1, 5),
      entry(15, "CORNER   ", 26087, "880101", 10, 12),
      entry(28, "MAPLE    ", 26050, "      ", 0, 1),
      entry(41, "ACORN    ", 26111, "871231", 0, 12),
      entry(54, "CORNER   ", 26104, "880102", 1, 1),
  };
  const struct {
    SortKind kind;
    std::vector<std::int64_t> order;
  } cases[] = {
      // Customer code, then due date: a blank due date first among its customer's parts.
      {SortKind::kCustomer, {41, 15, 54, 28, 2}},
      {SortKind::kJobNumber, {28, 15, 2, 54, 41}},
      // Salesman as a number, then due date: salesman 12 after 5 and 1 whatever its dates.
      {SortKind::kSalesman, {28, 54, 2, 41, 15}},
      // 87 before 88; six blanks before every date.
      {SortKind::kDueDate, {28, 41, 15, 54, 2}},
      // Class K (10) after A (0) and B (1).
      {SortKind::kJobClass, {28, 41, 54, 2, 15}},
  };
  for (const auto& c : cases) {
    std::vector<JobTableEntry> sorted = table;
    sort_job_table(sorted, c.kind);
    EXPECT_EQ(order_of(sorted), c.order) << static_cast<int>(c.kind);
  }
}

// The sort moves entries past equal keys, so a sorted table sorted again may change; a second
// report of one kind therefore finds the table as the first left it.
TEST(JobStatusTable, EqualKeysKeepTheirPlacesFromOneReportOfAKindToTheNext) {
  std::vector<JobTableEntry> table;
  for (int i = 0; i < 12; ++i) table.push_back(entry(2 + 13 * i, "CORNER   ", 26087, i % 2 ? "880101" : "880102", 0, 1));
  std::vector<JobTableEntry> once = table;
  sort_job_table(once, SortKind::kDueDate);
  std::vector<JobTableEntry> twice = table;
  sort_job_table(twice, SortKind::kDueDate);
  EXPECT_EQ(order_of(once), order_of(twice));
  std::vector<JobTableEntry> again = once;
  sort_job_table(again, SortKind::kDueDate);
  EXPECT_NE(order_of(again), order_of(once));

  SortedJobTable reports{table, std::nullopt};
  reports.sort_for(SortKind::kDueDate);
  reports.sort_for(SortKind::kDueDate);
  EXPECT_EQ(order_of(reports.entries), order_of(once));
}

TEST(JobStatusTable, TheMenuChoicesSortKindsAndNoSecondSortOfTheSameKind) {
  const SortKind kinds[] = {SortKind::kCustomer, SortKind::kJobNumber, SortKind::kSalesman, SortKind::kDueDate,
                            SortKind::kJobClass, SortKind::kDueDate,   SortKind::kDueDate,  SortKind::kJobNumber,
                            SortKind::kDueDate,  SortKind::kDueDate};
  for (int choice = 1; choice <= 10; ++choice) EXPECT_EQ(sort_kind_of_choice(choice), kinds[choice - 1]) << choice;

  SortedJobTable table;
  table.entries = {entry(2, "B        ", 2, "880101", 0, 0), entry(15, "A        ", 1, "880101", 0, 0)};
  table.sort_for(SortKind::kJobNumber);
  EXPECT_EQ(order_of(table.entries), (std::vector<std::int64_t>{15, 2}));
  std::swap(table.entries[0], table.entries[1]);  // out of order: a second sort would show
  table.sort_for(SortKind::kJobNumber);
  EXPECT_EQ(order_of(table.entries), (std::vector<std::int64_t>{2, 15}));
  table.sort_for(SortKind::kCustomer);
  EXPECT_EQ(order_of(table.entries), (std::vector<std::int64_t>{15, 2}));
}

}  // namespace
}  // namespace shop::deskora
