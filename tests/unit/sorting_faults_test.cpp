// The key sorter when a pass does not end well: killed midway, stopped by a full disk, or joined
// by a second sorter on the same shop. Each sort runs in a child process, so that it can be killed
// or held still while the test looks at the files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/error/shop_error.h"
#include "common/records/record_file.h"
#include "sorting/key_pass.h"
#include "sorting/key_passes.h"
#include "sorting_fixtures.h"
#include "sorting_random_shop.h"

namespace shop::testing::sort_tests {
namespace {

// How a child process ended.
struct ChildEnd {
  int exit_code = -1;  // the error number of a sort that failed, 0 when it finished
  int signal = 0;
};

// Runs body in a child process, which ends with 0, or with the number of the ShopError that
// ended the body.
ChildEnd in_child(const std::function<void()>& prepare, const std::function<void()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 0;
    try {
      if (prepare) prepare();
      body();
    } catch (const ShopError& e) {
      code = e.number();
    } catch (...) {
      code = 255;
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ChildEnd end;
  if (WIFEXITED(status)) end.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  return end;
}

using Files = std::map<std::string, std::string>;

enum class Family { kCustomers, kJobs };

void sort_family(Family family, const sorting::SortOptions& options) {
  family == Family::kCustomers ? sorting::build_customer_keys(options)
                               : sorting::build_job_keys(options);
}

// The key files one family writes, in the order of its passes.
std::vector<std::string> key_files_of(Family family) {
  return family == Family::kCustomers
             ? std::vector<std::string>(kAllKeyFiles.begin(), kAllKeyFiles.begin() + 4)
             : std::vector<std::string>(kAllKeyFiles.begin() + 4, kAllKeyFiles.end());
}

class SortFaults : public SortingTest {
 protected:
  // The shop as a sorted earlier state, then changed: more customers and jobs, other keys.
  void SetUp() override {
    SortingTest::SetUp();
    write_shop(1200, 7 * 1300 + 1, 5);
    sorting::build_customer_keys();
    sorting::build_job_keys();
    before_ = key_files();
    write_shop(3100, 7 * 2900 + 6, 6);

    // The changed shop sorted cleanly elsewhere.
    use_directory(clean_dir_.prefix());
    write_shop(3100, 7 * 2900 + 6, 6);
    sorting::build_customer_keys();
    sorting::build_job_keys();
    clean_ = all_files();
    use_directory(dir_.prefix());
  }

  void write_shop(int customers, std::int64_t job_records, std::uint32_t seed) {
    write_customers(random_customers(customers, seed));
    write_jobs(job_records, random_jobs(job_records, customers, seed + 1));
  }

  Files all_files() const {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(data_dir_)) {
      files[entry.path().filename().string()] = file_bytes(entry.path().string());
    }
    return files;
  }
  Files key_files() const {
    Files files;
    for (const std::string& name : kAllKeyFiles) files[name] = bytes_of(name);
    return files;
  }
  // The file names of the directory: the data and key files alone after a whole run.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& [name, bytes] : all_files()) found.push_back(name);
    return found;
  }
  std::vector<std::string> shop_file_names() const {
    std::vector<std::string> expected = kAllKeyFiles;
    expected.push_back("ARJOB.REC");
    expected.push_back("CUSTOMER.REC");
    std::sort(expected.begin(), expected.end());
    return expected;
  }

  RecordsTempDir clean_dir_;
  Files before_;  // the key files of the earlier state
  Files clean_;   // every file of the changed shop after a clean run
};

// ---- A pass killed midway.

enum class Stage { kReading, kWritingKeyFile };

struct KillCase {
  const char* what;
  Family family;
  int pass;              // the pass killed
  Stage stage;
  std::int64_t after;    // records read, or keys written to the key file
  std::size_t budget;
  friend void PrintTo(const KillCase& c, std::ostream* os) { *os << c.what; }
};

// The engine, killing its own process at the chosen point of the chosen pass.
sorting::KeyPassEngine killed_at(const KillCase& c) {
  return [c](const sorting::KeyPassParameters& p) {
    sorting::KeyPassParameters q = p;
    q.memory_budget = c.budget;
    if (p.key_file == key_files_of(c.family)[c.pass - 1]) {
      if (c.stage == Stage::kReading) {
        auto read = std::make_shared<std::int64_t>(0);
        q.build_key = [read, after = c.after, build = p.build_key](std::span<const std::uint8_t> r) {
          if (++*read == after) ::raise(SIGKILL);
          return build(r);
        };
      } else {
        q.after_key_written = [after = c.after](std::int64_t keys) {
          if (keys == after) ::raise(SIGKILL);
        };
      }
    }
    return sorting::key_pass(q);
  };
}

class KilledPass : public SortFaults, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KilledPass, LeavesThePreviousKeyFilesWholeAndTheNextRunAsAClean) {
  const KillCase& c = GetParam();
  const ChildEnd end = in_child({}, [&] { sort_family(c.family, {{}, killed_at(c)}); });
  ASSERT_EQ(end.signal, SIGKILL) << "exit " << end.exit_code;

  // The passes before the killed one are done; its key file and those after it are as before.
  const std::vector<std::string> family_files = key_files_of(c.family);
  for (std::size_t p = 0; p < family_files.size(); ++p) {
    const std::string& name = family_files[p];
    const std::string& expected = static_cast<int>(p) + 1 < c.pass ? clean_.at(name) : before_.at(name);
    EXPECT_TRUE(bytes_of(name) == expected) << name << " is not whole";
  }

  sort_family(c.family, {});
  const Files after_rerun = all_files();
  EXPECT_EQ(names(), shop_file_names());
  for (const std::string& name : family_files) {
    EXPECT_TRUE(after_rerun.at(name) == clean_.at(name)) << name << " differs from a clean run's";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Points, KilledPass,
    ::testing::Values(
        KillCase{"customers_pass_1_reading", Family::kCustomers, 1, Stage::kReading, 1500,
                 sorting::kMergeMemoryBudget},
        KillCase{"customers_pass_2_writing_its_key_file", Family::kCustomers, 2,
                 Stage::kWritingKeyFile, 1700, sorting::kMergeMemoryBudget},
        KillCase{"customers_pass_4_at_its_first_key", Family::kCustomers, 4, Stage::kWritingKeyFile,
                 1, sorting::kMergeMemoryBudget},
        KillCase{"customers_pass_3_reading_with_runs_spilled", Family::kCustomers, 3,
                 Stage::kReading, 2500, 16 * 1024},
        KillCase{"customers_pass_4_writing_from_spilled_runs", Family::kCustomers, 4,
                 Stage::kWritingKeyFile, 3000, 16 * 1024},
        KillCase{"jobs_pass_1_writing_its_key_file", Family::kJobs, 1, Stage::kWritingKeyFile, 700,
                 sorting::kMergeMemoryBudget},
        KillCase{"jobs_pass_3_reading", Family::kJobs, 3, Stage::kReading, 2000,
                 sorting::kMergeMemoryBudget}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.what); });

// ---- A full disk.

struct FullDiskCase {
  const char* what;
  Family family;
  std::size_t budget;
  bool key_files_before;
  friend void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.what; }
};

class FullDisk : public SortFaults, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDisk, StopsThePassWithItsFilesRemovedAndThePreviousKeyFilesWhole) {
  const FullDiskCase& c = GetParam();
  if (!c.key_files_before) {
    for (const std::string& name : kAllKeyFiles) std::filesystem::remove(path(name));
  }
  // No file may grow past 20,000 bytes: the changed shop's first key file does not fit, the
  // previous one did. A write past the limit fails as on a full disk, and the signal the limit
  // raises does not end the sorter.
  const auto disk_of_20000_bytes = [] {
    const struct rlimit limit = {20000, 20000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  };
  const ChildEnd end = in_child(disk_of_20000_bytes, [&] {
    sort_family(c.family, {{}, [budget = c.budget](const sorting::KeyPassParameters& p) {
                             sorting::KeyPassParameters q = p;
                             q.memory_budget = budget;
                             return sorting::key_pass(q);
                           }});
  });
  EXPECT_EQ(end.signal, 0);
  EXPECT_EQ(end.exit_code, err::kDiskFull);

  if (c.key_files_before) {
    EXPECT_EQ(names(), shop_file_names());
    EXPECT_TRUE(key_files() == before_);
  } else {
    EXPECT_EQ(names(), (std::vector<std::string>{"ARJOB.REC", "CUSTOMER.REC"}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullDisk,
    ::testing::Values(
        FullDiskCase{"customers", Family::kCustomers, sorting::kMergeMemoryBudget, true},
        FullDiskCase{"customers_spilling", Family::kCustomers, 8 * 1024, true},
        FullDiskCase{"jobs", Family::kJobs, sorting::kMergeMemoryBudget, true},
        FullDiskCase{"no_key_files_yet", Family::kCustomers, sorting::kMergeMemoryBudget, false}),
    [](const ::testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.what); });

// ---- Two sorters on one shop.

struct HoldCase {
  const char* what;
  Family family;
  int pass;
  enum { kReading, kWritingKeyFile, kAfterThePass } stage;
  friend void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.what; }
};

// A pipe that one process waits on until the other writes to it.
struct Signal {
  Signal() {
    if (::pipe(fd) != 0) ADD_FAILURE() << "pipe failed";
  }
  ~Signal() {
    ::close(fd[0]);
    ::close(fd[1]);
  }
  void give() { ASSERT_EQ(::write(fd[1], "x", 1), 1); }
  bool wait() {
    char c;
    return ::read(fd[0], &c, 1) == 1;
  }
  int fd[2];
};

class TwoSorters : public SortFaults, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(TwoSorters, TheSecondIsRefusedAndTheFirstFinishesAsAClean) {
  const HoldCase& c = GetParam();
  Signal held;
  Signal go_on;
  // The first sorter stops at the point, says so, and waits.
  const auto hold = [&] {
    held.give();
    go_on.wait();
  };
  const std::string held_file = key_files_of(c.family)[c.pass - 1];
  sorting::SortOptions first;
  first.engine = [&](const sorting::KeyPassParameters& p) {
    sorting::KeyPassParameters q = p;
    if (p.key_file == held_file && c.stage == HoldCase::kReading) {
      auto read = std::make_shared<std::int64_t>(0);
      q.build_key = [=, build = p.build_key](std::span<const std::uint8_t> r) {
        if (++*read == 100) hold();
        return build(r);
      };
    }
    if (p.key_file == held_file && c.stage == HoldCase::kWritingKeyFile) {
      q.after_key_written = [=](std::int64_t keys) {
        if (keys == 100) hold();
      };
    }
    return sorting::key_pass(q);
  };
  first.finished = [&](const sorting::PassReport& report) {
    if (report.key_file == held_file && c.stage == HoldCase::kAfterThePass) hold();
  };

  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 0;
    try {
      sort_family(c.family, first);
    } catch (const ShopError& e) {
      code = e.number();
    }
    ::_exit(code);
  }
  ASSERT_TRUE(held.wait());

  const Files while_held = all_files();
  try {
    sort_family(c.family, {});
    ADD_FAILURE() << "the second sorter was not refused";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kPermissionDenied) << e.what();
  }
  close_all_files();
  EXPECT_TRUE(all_files() == while_held) << "the second sorter changed the shop's files";

  go_on.give();
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(names(), shop_file_names());
  for (const std::string& name : key_files_of(c.family)) {
    EXPECT_TRUE(bytes_of(name) == clean_.at(name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Points, TwoSorters,
    ::testing::Values(HoldCase{"customers_pass_1_reading", Family::kCustomers, 1, HoldCase::kReading},
                      HoldCase{"customers_pass_2_writing_its_key_file", Family::kCustomers, 2,
                               HoldCase::kWritingKeyFile},
                      HoldCase{"customers_between_passes_2_and_3", Family::kCustomers, 2,
                               HoldCase::kAfterThePass},
                      HoldCase{"customers_pass_4_writing_its_key_file", Family::kCustomers, 4,
                               HoldCase::kWritingKeyFile},
                      HoldCase{"jobs_pass_1_reading", Family::kJobs, 1, HoldCase::kReading},
                      HoldCase{"jobs_between_passes_1_and_2", Family::kJobs, 1, HoldCase::kAfterThePass},
                      HoldCase{"jobs_pass_3_writing_its_key_file", Family::kJobs, 3,
                               HoldCase::kWritingKeyFile}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace shop::testing::sort_tests
