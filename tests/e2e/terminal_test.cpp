// The programs on a real terminal (a pseudo-terminal the test holds), for what the scripted
// console cannot show: keys typed ahead in a burst, the case of typed letters, the colours the
// terminal is handed back in, and a chain ended by a signal.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "tests/support/demo_shop.h"
#include "tests/support/terminal_run.h"

namespace shop::testing {
namespace {

constexpr const char* kEsc = "\x1b";

// What a terminal of type xterm receives for its own colours (sgr0, then the original colour
// pair) and for clearing the screen with the cursor at the top.
const std::string kOwnColoursAndClear = std::string("\x1b(B\x1b[m") + "\x1b[39;49m" + "\x1b[H\x1b[2J";

class OnATerminal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shop_.made()); }

  std::map<std::string, std::string> shop_env() const {
    return {{"SHOP_SETTINGS", shop_.settings()},
            {"SHOP_PRINTER", (shop_.scratch() / "printer.out").string()}};
  }

  // The two-byte value of a job part's hours record, in hundredths.
  int stored_hours(std::int64_t header, int slot, int value) const {
    RecordFile file;
    file.open((shop_.dir() / "JBFILE.EST").string(), kJobFileRecordLength, OpenKind::SharedRead);
    file.read(header + 10);
    return file.get_int16(Field{static_cast<std::size_t>(8 * (slot - 1) + 2 * value), 2});
  }

  // Waits for the menu, takes its first entry and waits for `shown` from the program it starts;
  // `at` moves past it.
  static void take_first_entry(TerminalRun& run, std::size_t& at, const std::string& shown) {
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.wait_for("ENTER CHOICE", at)) << run.output();
    run.type("1");
    ASSERT_TRUE(run.wait_for(shown, at)) << run.output();
  }

  DemoShop shop_;
};

// "2", ENTER, "12", ENTER in one burst at ACTUAL's line prompt: line 2, 12 hours. No field drops
// a key that was typed ahead of it. The chain's last ESC hands the terminal back cleared in its
// own colours.
TEST_F(OnATerminal, KeysTypedAheadReachTheirFieldsAndTheLastEscLeavesAClearTerminal) {
  TerminalRun run("COST", shop_.scratch(), shop_env());
  std::size_t at = 0;
  ASSERT_NO_FATAL_FAILURE(take_first_entry(run, at, "ENTER JOB NUMBER"));
  run.type("26087\r2");  // the job, its text part
  ASSERT_TRUE(run.wait_for("Enter Choice", at)) << run.output();
  run.type("3");
  ASSERT_TRUE(run.wait_for("NUMBER = CHANGE", at)) << run.output();
  const int before = stored_hours(28, 2, 2);
  // Line 2: 12 S.T., no O.T., the final mark as it was; ESC: the report, the save and back to
  // the job prompt.
  run.type("2\r12\r\r\r" + std::string(kEsc));
  ASSERT_TRUE(run.wait_for("ENTER JOB NUMBER", at)) << run.output();
  run.type(kEsc);
  ASSERT_TRUE(run.wait_for("ENTER CHOICE", at)) << run.output();
  run.type(kEsc);
  EXPECT_EQ(run.wait_for_end(), 0);
  EXPECT_EQ(stored_hours(28, 2, 2), before + 1200);

  const std::string& out = run.output();
  ASSERT_GE(out.size(), kOwnColoursAndClear.size());
  EXPECT_EQ(out.substr(out.size() - kOwnColoursAndClear.size()), kOwnColoursAndClear)
      << "the terminal's own colours and a clear screen come last";
}

// ESC and the next key typed fast arrive together; the program reads past the ESC to tell it
// from a key's escape sequence. A hand-over right after the ESC passes that key on: ESC "2" at
// ACTUAL's job prompt goes back to "COST", whose "2" starts MIRANOK; ESC ESC "3" at the choice
// of ACTUAL's job goes on to KORVINE.
TEST_F(OnATerminal, AKeyTypedRightAfterTheEscOfAHandOverReachesTheNextProgram) {
  TerminalRun run("COST", shop_.scratch(), shop_env());
  std::size_t at = 0;
  ASSERT_NO_FATAL_FAILURE(take_first_entry(run, at, "ENTER JOB NUMBER"));
  run.type(std::string(kEsc) + "2");
  ASSERT_TRUE(run.wait_for("ENTER JOB NUMBER FOR REPORT", at)) << run.output();
  run.type(std::string(kEsc) + "1");
  ASSERT_TRUE(run.wait_for("ENTER JOB NUMBER, <ESC>", at)) << run.output();
  run.type("26098\r");
  ASSERT_TRUE(run.wait_for("Enter Choice", at)) << run.output();
  run.type(std::string(kEsc) + kEsc + "3");
  ASSERT_TRUE(run.wait_for("PRINT-OUT RESULTS", at)) << run.output();
  run.type("N" + std::string(kEsc));
  ASSERT_TRUE(run.wait_for("ENTER CHOICE", at)) << run.output();
  run.type(kEsc);
  EXPECT_EQ(run.wait_for_end(), 0);
}

struct CaseCase {
  const char* caps_lock;  // the setting; empty: not set
  const char* stored;
  friend void PrintTo(const CaseCase& c, std::ostream* os) { *os << "caps_lock " << c.caps_lock; }
};

class TypedLetters : public OnATerminal, public ::testing::WithParamInterface<CaseCase> {};

// "Spring newsletter" typed with Shift into the invoice description of a new estimate, which
// keeps small letters: what is stored depends on the setting alone.
TEST_P(TypedLetters, ComeOutAsTheCapsLockSettingSays) {
  if (*GetParam().caps_lock) {
    std::ofstream(shop_.settings(), std::ios::app) << "caps_lock = " << GetParam().caps_lock << "\n";
  }
  TerminalRun run("KALUMER", shop_.scratch(), shop_env());
  std::size_t at = 0;
  ASSERT_NO_FATAL_FAILURE(take_first_entry(run, at, "NUMBER OF PARTS"));
  run.type("1Spring newsletter\r\rAB\r" + std::string(kEsc));  // the entries, then back to the menu
  ASSERT_TRUE(run.wait_for("ENTER CHOICE", at)) << run.output();
  run.type(kEsc);
  EXPECT_EQ(run.wait_for_end(), 0);

  RecordFile work;
  work.open((shop_.dir() / "PASSB.EST").string(), kJobFileRecordLength, OpenKind::SharedRead);
  work.read(1);
  EXPECT_EQ(work.get_text(job_header::kInvoiceDescription).substr(0, 17), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Settings, TypedLetters,
                         ::testing::Values(CaseCase{"", "SPRING NEWSLETTER"},
                                           CaseCase{"upper", "SPRING NEWSLETTER"},
                                           CaseCase{"swap", "sPRING NEWSLETTER"},
                                           CaseCase{"off", "Spring newsletter"}));

class EndedBySignal : public OnATerminal, public ::testing::WithParamInterface<int> {};

// A chain started from the shell keeps its block in a private folder of the temporary
// directory; a signal that ends the chain removes it.
TEST_P(EndedBySignal, LeavesNoPrivateBlockFolder) {
  const std::filesystem::path tmp = shop_.scratch() / "tmp";
  std::filesystem::create_directories(tmp);
  auto env = shop_env();
  env["TMPDIR"] = tmp.string();
  TerminalRun run("COST", shop_.scratch(), env);
  std::size_t at = 0;
  ASSERT_NO_FATAL_FAILURE(take_first_entry(run, at, "ENTER JOB NUMBER"));
  ASSERT_FALSE(std::filesystem::is_empty(tmp)) << "the hand-over made the private block";

  ::kill(run.pid(), GetParam());
  EXPECT_EQ(run.wait_for_end(), 128 + GetParam());
  EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace shop::testing
