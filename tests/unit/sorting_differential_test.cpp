// The merge of all runs at once against the shop's chain of two-way merges: on random customer
// and job files full of equal keys, of sizes that are and are not multiples of the chunk, the
// seven key files, the data files' headers and work_counter come out byte for byte the same,
// whether the runs stay in memory or a small budget spills them (and merges the spilled runs
// again before the end).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "sorting/key_pass.h"
#include "sorting/key_passes.h"
#include "sorting_fixtures.h"
#include "sorting_random_shop.h"
#include "sorting_reference_chain.h"

namespace shop::testing::sort_tests {
namespace {

struct ShopCase {
  const char* what;
  int customers;
  std::int64_t job_records;
  std::size_t budget;
  bool spills;                    // every pass of more than one run spills
  bool longer_key_files_before;   // the key files held more records before
  friend void PrintTo(const ShopCase& c, std::ostream* os) { *os << c.what; }
};

// What one family of passes leaves: every file of the directory and work_counter.
struct Outcome {
  std::vector<std::pair<std::string, std::string>> files;
  float work_counter = 0;
  bool operator==(const Outcome&) const = default;
};

class AgainstTheChain : public SortingTest, public ::testing::WithParamInterface<ShopCase> {
 protected:
  void write_shop(std::uint32_t seed) {
    const ShopCase& c = GetParam();
    write_customers(random_customers(c.customers, seed));
    write_jobs(c.job_records, random_jobs(c.job_records, c.customers, seed + 1));
    if (c.longer_key_files_before) {
      for (const std::string& name : kAllKeyFiles) write_bytes(path(name), std::string(200000, 'x'));
    }
  }

  Outcome outcome() const {
    Outcome o;
    for (const auto& entry : std::filesystem::directory_iterator(data_dir_)) {
      o.files.emplace_back(entry.path().filename().string(), file_bytes(entry.path().string()));
    }
    std::sort(o.files.begin(), o.files.end());
    o.work_counter = common_block().work_counter();
    return o;
  }

  // The customer passes, then the job passes, each family's outcome.
  std::vector<Outcome> sort_with(const sorting::KeyPassEngine& engine) {
    std::vector<Outcome> outcomes;
    sorting::build_customer_keys({{}, engine});
    outcomes.push_back(outcome());
    sorting::build_job_keys({{}, engine});
    outcomes.push_back(outcome());
    return outcomes;
  }

  RecordsTempDir chain_dir_;
};

TEST_P(AgainstTheChain, GivesTheSameFilesByteForByte) {
  const ShopCase& c = GetParam();
  for (std::uint32_t seed : {11u, 12u}) {
    SCOPED_TRACE(seed);
    use_directory(chain_dir_.prefix());
    write_shop(seed);
    const std::vector<Outcome> chained = sort_with(chain::key_pass);

    use_directory(dir_.prefix());
    write_shop(seed);
    std::vector<sorting::KeyPassResult> passes;
    const std::vector<Outcome> merged = sort_with([&](const sorting::KeyPassParameters& p) {
      sorting::KeyPassParameters with_budget = p;
      with_budget.memory_budget = c.budget;
      passes.push_back(sorting::key_pass(with_budget));
      return passes.back();
    });

    ASSERT_EQ(merged.size(), chained.size());
    for (std::size_t family = 0; family < merged.size(); ++family) {
      ASSERT_EQ(merged[family].files.size(), chained[family].files.size()) << family;
      for (std::size_t f = 0; f < merged[family].files.size(); ++f) {
        EXPECT_EQ(merged[family].files[f].first, chained[family].files[f].first);
        EXPECT_TRUE(merged[family].files[f].second == chained[family].files[f].second)
            << merged[family].files[f].first << " differs";
      }
      EXPECT_EQ(merged[family].work_counter, chained[family].work_counter) << family;
    }
    for (const sorting::KeyPassResult& pass : passes) {
      if (pass.runs > 1) {
        EXPECT_EQ(pass.spills > 0, c.spills);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shops, AgainstTheChain,
    ::testing::Values(
        ShopCase{"header_only", 0, 6, sorting::kMergeMemoryBudget, false, false},
        ShopCase{"under_one_chunk_of_the_larger_passes", 998, 7000, sorting::kMergeMemoryBudget, false, false},
        ShopCase{"a_run_of_one_key_more", 1000, 7008, sorting::kMergeMemoryBudget, false, false},
        ShopCase{"many_runs_ragged_end", 4321, 7 * 2600 + 5, sorting::kMergeMemoryBudget, false, false},
        ShopCase{"longer_key_files_before", 1500, 7 * 1200 + 6, sorting::kMergeMemoryBudget, false, true},
        ShopCase{"spilled_to_the_spill_file", 4321, 7 * 2600 + 6, 32 * 1024, true, false},
        // Each run spilled alone, and too many of them to read side by side: they are merged
        // in groups before the end.
        ShopCase{"spilled_runs_merged_again", 6100, 7 * 3300 + 1, 256, true, true}),
    [](const ::testing::TestParamInfo<ShopCase>& info) { return std::string(info.param.what); });

TEST_F(SortingTest, ASpillingPassKeepsToItsBudget) {
  write_customers(random_customers(5200, 3));
  constexpr std::size_t kBudget = 64 * 1024;
  std::vector<sorting::KeyPassResult> passes;
  sorting::build_customer_keys({{}, [&](const sorting::KeyPassParameters& p) {
                                  sorting::KeyPassParameters with_budget = p;
                                  with_budget.memory_budget = kBudget;
                                  passes.push_back(sorting::key_pass(with_budget));
                                  return passes.back();
                                }});
  ASSERT_EQ(passes.size(), 4u);
  for (const sorting::KeyPassResult& pass : passes) {
    EXPECT_GT(pass.spills, 0);
    EXPECT_LE(pass.peak_memory, kBudget);
  }
}

}  // namespace
}  // namespace shop::testing::sort_tests
