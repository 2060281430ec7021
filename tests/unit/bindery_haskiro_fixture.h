#pragma once
// Runs HASKIRO's session in the test process: a scratch table directory with a work file and a
// bindery table, keys from a script, and hand-overs caught instead of made.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/clock/clock.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/frame/current_program.h"
#include "common/records/record_file.h"
#include "common/runtime/test_runtime.h"
#include "estimating/bindery/haskiro_session.h"
#include "tests/unit/bindery_test_files.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::testing {

class HaskiroFixture : public ::testing::Test {
 protected:
  // Pauses take no time and hand-overs are caught in the test runtime.
  TestRuntime runtime_;

  struct Outcome {
    std::optional<std::string> target;  // the program handed over to; nullopt: the keys ran out
  };

  void SetUp() override {
    set_current_program(ProgramId::kHaskiro);
    CommonBlock& block = common_block();
    block = CommonBlock();
    block.set_text(slot::kTablePath, dir_.prefix());
    block.set_text(slot::kWorkFileName, "PASSB.EST");
    block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
    block.set_number(slot::kScreenForeground, 7);
    block.set_number(slot::kScreenBackground, 1);
    console().screen().set_colors(7, 1);
    console().screen().clear();
    write_test_bindery_table(dir_.file("BINDERY.EST"), test_operations());
  }

  void TearDown() override { close_all_files(); }

  void write_work_file(const std::vector<TestPart>& parts, int code) {
    write_test_work_file(work_file(), parts, code);
  }

  std::string work_file() const { return dir_.file("PASSB.EST"); }
  const RecordsTempDir& dir() const { return dir_; }

  // Runs the session from its start with the keys until it hands over or the keys run out.
  Outcome run_haskiro(const std::string& keys) {
    runtime_.set_keys(keys);
    const ProgramOutcome outcome = runtime_.run([] {
      haskiro::HaskiroSession session;
      run_screens(haskiro::kProgram, session);
    });
    if (outcome.end == ProgramOutcome::End::kHandedOver) return {outcome.target};
    return {std::nullopt};
  }

  std::vector<std::uint8_t> record(std::int64_t n) const { return record_bytes(work_file(), n); }

  static std::string row(int r) { return console().screen().row_text(r); }
  static std::string screen_text() {
    std::string all;
    for (int r = 1; r <= Screen::kRows; ++r) all += row(r) + "\n";
    return all;
  }
  static bool screen_shows(const std::string& text) {
    return screen_text().find(text) != std::string::npos;
  }

 private:
  RecordsTempDir dir_;
};

}  // namespace shop::testing
