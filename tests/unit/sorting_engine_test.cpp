// The sort engine: the chunk sort's order of equal keys, the chunk plans of the passes, and the
// merge of all runs with the later run first on equal keys.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/records/encoding.h"
#include "sorting/key_pass.h"
#include "sorting/key_table.h"
#include "sorting/run_files.h"
#include "sorting/run_merge.h"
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

// Runs of key records (record length 5: the record number, then a one-letter key), merged all at
// once; each run may be handed over whole or in stretches of one record, as the spill file's
// runs are read back.
struct MergeCase {
  const char* what;
  std::vector<std::vector<KeyEntry>> runs;  // sorted, in the order their chunks were read
  std::vector<float> merged_records;
  friend void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.what; }
};

// Hands a run over one record at a time.
class OneRecordAtATime : public sorting::RunRefill {
 public:
  explicit OneRecordAtATime(std::vector<std::uint8_t> records) : records_(std::move(records)) {}
  bool refill(sorting::RunCursor& cursor) override {
    if (next_ == records_.size()) return false;
    cursor.at = records_.data() + next_;
    cursor.end = cursor.at + 5;
    next_ += 5;
    return true;
  }

 private:
  std::vector<std::uint8_t> records_;
  std::size_t next_ = 0;
};

class MergeOfAllRuns : public ::testing::TestWithParam<MergeCase> {
 protected:
  static std::vector<std::uint8_t> encoded(const std::vector<KeyEntry>& run) {
    std::vector<std::uint8_t> records(run.size() * 5);
    for (std::size_t i = 0; i < run.size(); ++i) {
      sorting::encode_key_record(std::span<std::uint8_t>(records).subspan(i * 5, 5), run[i]);
    }
    return records;
  }
  static std::vector<float> merged(const std::vector<sorting::RunCursor>& cursors) {
    std::vector<float> records;
    sorting::merge_runs(cursors, 5, [&](const std::uint8_t* record) {
      records.push_back(decode_single(std::span<const std::uint8_t>(record, 4)));
    });
    return records;
  }
};

TEST_P(MergeOfAllRuns, PutsTheLaterRunFirstOnEqualKeys) {
  std::vector<std::vector<std::uint8_t>> whole;
  std::vector<std::unique_ptr<OneRecordAtATime>> stretches;
  std::vector<sorting::RunCursor> held;
  std::vector<sorting::RunCursor> read_back;
  for (const auto& run : GetParam().runs) {
    whole.push_back(encoded(run));
    held.emplace_back(whole.back().data(), whole.back().data() + whole.back().size());
    stretches.push_back(std::make_unique<OneRecordAtATime>(encoded(run)));
    read_back.emplace_back(nullptr, nullptr, stretches.back().get());
  }
  EXPECT_EQ(merged(held), GetParam().merged_records);
  EXPECT_EQ(merged(read_back), GetParam().merged_records);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeOfAllRuns,
    ::testing::Values(
        MergeCase{"one run", {{{"A", 3}, {"B", 2}}}, {3, 2}},
        MergeCase{"empty runs", {{}, {{"A", 4}}, {}}, {4}},
        // The same key in run 1 (record 5) and run 2 (record 9): record 9 first.
        MergeCase{"equal keys in two runs", {{{"B", 2}, {"S", 5}}, {{"A", 1}, {"S", 9}, {"T", 4}}},
                  {1, 2, 9, 5, 4}},
        // Equal keys from three runs: the latest run's first, each run's in its own order.
        MergeCase{"equal keys in three runs",
                  {{{"K", 10}, {"K", 11}}, {{"A", 20}, {"K", 21}}, {{"K", 30}, {"K", 31}, {"Z", 32}}},
                  {20, 30, 31, 21, 10, 11, 32}},
        MergeCase{"interleaved keys",
                  {{{"A", 1}, {"C", 2}, {"E", 3}}, {{"B", 4}, {"D", 5}, {"F", 6}}, {{"C", 7}}},
                  {1, 4, 7, 2, 5, 3, 6}},
        // Keys compare as unsigned bytes.
        MergeCase{"byte order", {{{" ", 1}, {"\xC8", 2}}, {{"7", 3}, {"a", 4}}}, {1, 3, 4, 2}}),
    [](const ::testing::TestParamInfo<MergeCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace shop::testing::sort_tests
