// Every input that ever broke a reader under fuzzing is kept in tests/fuzz/regressions/<target>/
// and tried again here through the same fuzz target, built with the suite's own compiler.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/frame/current_program.h"
#include "tests/fuzz/fuzz_target.h"

namespace shop {
namespace {

namespace fs = std::filesystem;

const fs::path kRegressions = SHOP_FUZZ_REGRESSIONS_DIR;

std::vector<std::uint8_t> file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The targets that show a block change the process's block, screen and program; each case
// leaves them as it found them.
class FuzzRegressions : public ::testing::Test {
 protected:
  void TearDown() override {
    common_block() = block_;
    console().screen() = screen_;
    set_current_program(program_);
  }

 private:
  CommonBlock block_ = common_block();
  Screen screen_ = console().screen();
  ProgramId program_ = current_program();
};

TEST_F(FuzzRegressions, EveryKeptInputAndTheEmptyInputPassTheirTarget) {
  ASSERT_FALSE(fuzz::registered_targets().empty());
  for (const fuzz::FuzzTarget& target : fuzz::registered_targets()) {
    SCOPED_TRACE(target.name);
    EXPECT_NO_THROW(target.function({}));
    const fs::path folder = kRegressions / target.name;
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& kept : fs::directory_iterator(folder)) {
      SCOPED_TRACE(kept.path().filename().string());
      const std::vector<std::uint8_t> bytes = file_bytes(kept.path());
      EXPECT_NO_THROW(target.function(bytes));
    }
  }
}

TEST_F(FuzzRegressions, EveryFolderOfKeptInputsNamesATarget) {
  std::set<std::string> names;
  for (const fuzz::FuzzTarget& target : fuzz::registered_targets()) names.insert(target.name);
  for (const fs::directory_entry& folder : fs::directory_iterator(kRegressions)) {
    if (!folder.is_directory()) continue;
    EXPECT_TRUE(names.count(folder.path().filename().string()))
        << folder.path() << " is replayed by no fuzz target";
  }
}

}  // namespace
}  // namespace shop
