// Writing the block carrier beside what others may have planted in its folder.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/block/carrier.h"
#include "common/block/common_block.h"
#include "tests/support/program_run.h"
#include "tests/unit/records_temp_dir.h"

namespace shop {
namespace {

namespace fs = std::filesystem;

struct Planting {
  const char* what;
  std::function<void(const fs::path& at, const fs::path& victim)> plant;
};

std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Something planted at "<carrier>.new", the name a careless writer would take, is neither
// written through, removed nor in the way: the carrier goes out under a name no one can know
// beforehand and is renamed into place, mode 0600, and nothing of the write is left beside it.
TEST(CarrierWrite, LeavesWhatIsPlantedBesideItAlone) {
  const Planting plantings[] = {
      {"a link to another file", [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim, at); }},
      {"a dangling link", [](const fs::path& at, const fs::path&) { fs::create_symlink("/nonexistent/x", at); }},
      {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
  };
  CommonBlock block;
  block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
  for (const Planting& p : plantings) {
    const testing::RecordsTempDir scratch;
    const fs::path dir = scratch.prefix();
    const fs::path carrier = dir / "block";
    std::ofstream(dir / "victim") << "the shop's own file";
    p.plant(dir / "block.new", dir / "victim");

    write_carrier(carrier.string(), block, nullptr);
    write_carrier(carrier.string(), block, nullptr);  // over the carrier written before

    EXPECT_EQ(read_carrier(carrier.string()).block, block) << p.what;
    struct stat st {};
    ASSERT_EQ(::stat(carrier.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << p.what;
    EXPECT_EQ(testing::read_whole_file(dir / "victim"), "the shop's own file") << p.what;
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "block.new"))) << p.what;
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{"block", "block.new", "victim"})) << p.what;
  }
}

}  // namespace
}  // namespace shop
