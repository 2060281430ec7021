#pragma once
// A demo shop in a scratch directory, written by build/bin/make-demo-shop, for end-to-end tests.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/program_run.h"

namespace shop::testing {

class DemoShop {
 public:
  DemoShop() {
    dir_ = scratch_.path() / "shop";
    std::string command = std::string(SHOP_BIN_DIR) + "/make-demo-shop " + dir_.string() + " >/dev/null";
    made_ = std::system(command.c_str()) == 0;
  }
  bool made() const { return made_; }
  const std::filesystem::path& dir() const { return dir_; }
  const std::filesystem::path& scratch() const { return scratch_.path(); }
  std::string settings() const { return (dir_ / "shop.ini").string(); }

  // A run of a program on this shop, its own files in the scratch directory.
  ProgramRun run(const std::string& program, const std::string& keys) const {
    ProgramRun run;
    run.program = program;
    run.keys = keys;
    run.work_dir = scratch_.path();
    run.settings_path = settings();
    return run;
  }

 private:
  ScratchDir scratch_;
  std::filesystem::path dir_;
  bool made_ = false;
};

}  // namespace shop::testing
