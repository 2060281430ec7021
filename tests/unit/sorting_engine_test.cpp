// The sort engine: the chunk sort's order of equal keys, the chunk plans of the passes, and the
// merge of two runs with the later run first on equal keys.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "sorting/key_pass.h"
#include "sorting/key_table.h"
#include "sorting/run_files.h"
#include "sorting_fixtures.h"

namespace shop::testing::sort_tests {
namespace {

using sorting::Chunk;
using sorting::ChunkPlan;
using sorting::KeyEntry;

struct SortCase {
  const char* what;
  std::vector<KeyEntry> read;           // in reading order
  std::vector<float> sorted_records;    // record numbers after the sort
  friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.what; }
};

class ShellSortKeys : public ::testing::TestWithParam<SortCase> {};

TEST_P(ShellSortKeys, LeavesTheOrderOfTheShopsProcedure) {
  std::vector<KeyEntry> table = GetParam().read;
  sorting::shell_sort_keys(table);
  std::vector<float> records;
  for (const KeyEntry& e : table) records.push_back(e.record_number);
  EXPECT_EQ(records, GetParam().sorted_records);
  for (std::size_t i = 1; i < table.size(); ++i) EXPECT_LE(table[i - 1].key, table[i].key);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShellSortKeys,
    ::testing::Values(
        SortCase{"empty", {}, {}},
        SortCase{"one key", {{"M", 4}}, {4}},
        SortCase{"greater key read first", {{"Z", 2}, {"A", 3}}, {3, 2}},
        // The gap-1 pass moves an entry past an equal one: record 9 comes first.
        SortCase{"two equal keys", {{"SAME", 5}, {"SAME", 9}}, {9, 5}},
        // Neither the reading order nor its reverse.
        SortCase{"three equal keys", {{"K", 1}, {"K", 2}, {"K", 3}}, {2, 1, 3}},
        // A stable sort would give 2, 4, 1, 3.
        SortCase{"two pairs", {{"B", 1}, {"A", 2}, {"B", 3}, {"A", 4}}, {4, 2, 1, 3}},
        // Character codes, not letters: blanks and digits before capitals, byte 200 last.
        SortCase{"byte order", {{"a", 1}, {"\xC8", 2}, {"B", 3}, {" ", 4}, {"7", 5}},
                 {4, 5, 3, 1, 2}}),
    [](const ::testing::TestParamInfo<SortCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(ShellSortKeys, SortsAFullChunkWithManyEqualKeys) {
  std::vector<KeyEntry> table;
  for (int i = 0; i < 999; ++i) table.push_back({std::string(1, char('A' + (i * 37) % 26)), float(i + 2)});
  sorting::shell_sort_keys(table);
  for (std::size_t i = 1; i < table.size(); ++i) ASSERT_LE(table[i - 1].key, table[i].key) << i;
}

struct PlanCase {
  const char* what;
  bool jobs;
  std::int64_t records;
  std::int64_t chunk_size;
  ChunkPlan plan;
  friend void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.what; }
};

class ChunkPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ChunkPlans, TakeTheRecordsOfThePass) {
  const PlanCase& c = GetParam();
  EXPECT_EQ(c.jobs ? sorting::job_chunk_plan(c.records, c.chunk_size)
                   : sorting::customer_chunk_plan(c.records, c.chunk_size),
            c.plan);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChunkPlans,
    ::testing::Values(
        PlanCase{"header_only_customer_file", false, 1, 1000, {{2, 1, 0}}},
        PlanCase{"one_full_chunk", false, 1000, 1000, {{2, 1, 999}}},
        PlanCase{"full_chunk_and_one", false, 1001, 1000, {{2, 1, 999}, {1001, 1, 1}}},
        PlanCase{"salesman_chunks_of_500", false, 501, 500, {{2, 1, 499}, {501, 1, 1}}},
        PlanCase{"three_chunks", false, 2500, 1000, {{2, 1, 999}, {1001, 1, 1000}, {2001, 1, 500}}},
        PlanCase{"jobs_16_records", true, 16, 7000, {{2, 7, 2}}},
        PlanCase{"jobs_21_records", true, 21, 7000, {{2, 7, 3}}},
        PlanCase{"jobs_too_short", true, 6, 7000, {}},
        PlanCase{"thousand_jobs_one_chunk", true, 7001, 7000, {{2, 7, 1000}}},
        PlanCase{"thousand_jobs_two_chunks", true, 7001, 3500, {{2, 7, 500}, {3502, 7, 500}}},
        PlanCase{"jobs_past_a_full_chunk", true, 7015, 7000, {{2, 7, 1000}, {7002, 7, 2}}}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.what); });

class MergeRuns : public SortingTest {};

TEST_F(MergeRuns, WritesTheLaterRunFirstOnEqualKeysAndCleansUp) {
  const std::string run1 = path("CKEY1.TMP");
  const std::string run2 = path("CKEY2.TMP");
  sorting::write_run(run1, 8, OpenKind::SortExclusive,
                     std::vector<KeyEntry>{{"BBBB", 2}, {"SAME", 5}});
  sorting::write_run(run2, 8, OpenKind::SortExclusive,
                     std::vector<KeyEntry>{{"AAAA", 1}, {"SAME", 9}, {"TTTT", 4}});
  EXPECT_EQ(bytes_of("CKEY1.TMP"),
            count_record(3, 8) + key_record(2, "BBBB") + key_record(5, "SAME"));

  EXPECT_EQ(sorting::merge_runs(run1, run2, dir_.prefix(), 8), 6);
  EXPECT_EQ(bytes_of("CTEMP"), count_record(6, 8) + key_record(1, "AAAA") +
                                   key_record(2, "BBBB") + key_record(9, "SAME") +
                                   key_record(5, "SAME") + key_record(4, "TTTT"));

  const std::string merged = bytes_of("CTEMP");
  sorting::finish_merge(run1, run2, dir_.prefix());
  EXPECT_EQ(bytes_of("CDEST.TMP"), merged);
  EXPECT_FALSE(exists("CTEMP"));
  EXPECT_FALSE(exists("CKEY1.TMP"));
  EXPECT_FALSE(exists("CKEY2.TMP"));
}

TEST_F(MergeRuns, AFailedDeletionIsPassedOver) {
  const std::string run1 = path("JKEY1.TMP");
  sorting::write_run(run1, 5, OpenKind::SortExclusive, std::vector<KeyEntry>{{"A", 2}});
  sorting::write_run(path("JKEY2.TMP"), 5, OpenKind::SortExclusive, std::vector<KeyEntry>{{"B", 9}});
  sorting::merge_runs(run1, path("JKEY2.TMP"), dir_.prefix(), 5);
  std::filesystem::remove(path("JKEY2.TMP"));  // gone already: its deletion fails
  sorting::finish_merge(run1, path("JKEY2.TMP"), dir_.prefix());
  EXPECT_EQ(bytes_of("CDEST.TMP"), count_record(3, 5) + key_record(2, "A") + key_record(9, "B"));
}

}  // namespace
}  // namespace shop::testing::sort_tests
