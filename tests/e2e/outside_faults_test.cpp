// What the programs and stand-ins do with faults and bad input from outside: a block carrier
// that cannot be written, control bytes in the settings or in names shown on the screen, and a
// printer-faults setting that is not one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/support/demo_shop.h"

namespace shop::testing {
namespace {

const std::string kProbe = std::string(SHOP_BIN_DIR) + "/../tests/tools/frame_probe";

std::string stderr_of(const DemoShop& shop) { return read_whole_file(shop.scratch() / "stderr.txt"); }

// The place of the first byte in text that is not printable ASCII or a line end, or npos. The
// messages of these tests are ASCII but for what the test puts into them.
std::size_t first_unprintable(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte != '\n' && (byte < 0x20 || byte >= 0x7f)) return i;
  }
  return std::string::npos;
}

// ---- A carrier that cannot be written.

struct CarrierCase {
  const char* program;
  const char* keys;  // up to the hand-over, and one more for a report that would wait for it
  friend void PrintTo(const CarrierCase& c, std::ostream* os) { *os << c.program; }
};

class UnwritableCarrier : public ::testing::TestWithParam<CarrierCase> {};

// The carrier's folder is missing: the hand-over cannot pass the block on. Every program and
// stand-in says so on the screen with the error number and ends with status 5; none aborts.
TEST_P(UnwritableCarrier, IsReportedOnTheScreenAndEndsWithItsStatus) {
  const CarrierCase& c = GetParam();
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  ProgramRun run = shop.run(c.program, c.keys);
  const std::string carrier = (shop.scratch() / "no-such-folder" / "block").string();
  run.env["SHOP_BLOCK"] = carrier;
  const RunResult r = run.run();
  EXPECT_EQ(r.exit_status, 5) << dump(r) << stderr_of(shop);
  ASSERT_FALSE(r.screens.empty());
  EXPECT_EQ(r.screens.back().lines[23],
            ("THE SHARED BLOCK CANNOT BE WRITTEN (ERROR 76): " + carrier).substr(0, 79))
      << dump(r);
  EXPECT_EQ(stderr_of(shop).find("terminate"), std::string::npos) << stderr_of(shop);
}

INSTANTIATE_TEST_SUITE_P(
    ProgramsAndStandIns, UnwritableCarrier,
    ::testing::Values(CarrierCase{"KALUMER", "1x"}, CarrierCase{"COST", "1x"},
                      CarrierCase{"ACTUAL", "{ESC}x"}, CarrierCase{"NUVELTAS", "x"},
                      CarrierCase{"VEK", "{ENTER}x"}, CarrierCase{"TREMOSA", "xx"}),
    [](const ::testing::TestParamInfo<CarrierCase>& info) { return std::string(info.param.program); });

// A menu started from the shell makes its carrier in a private folder of TMPDIR; a TMPDIR that
// is not there is path not found, said the same way.
TEST(UnwritableCarrier, InAPrivateFolderOfAMissingTmpdirIsPathNotFound) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  ProgramRun run = shop.run("KALUMER", "1x");
  run.env["SHOP_BLOCK"] = "";
  run.env["TMPDIR"] = (shop.scratch() / "no-such-folder").string();
  const RunResult r = run.run();
  EXPECT_EQ(r.exit_status, 5) << dump(r) << stderr_of(shop);
  ASSERT_FALSE(r.screens.empty());
  EXPECT_EQ(r.screens.back().lines[23].rfind("THE SHARED BLOCK CANNOT BE WRITTEN (ERROR 76): ", 0), 0u) << dump(r);
}

// ---- Control bytes.

struct SettingsCase {
  const char* what;
  std::string line;      // written into the settings file as it stands
  std::string escaped;   // what stderr shows of it
  friend void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.what; }
};

class SettingsWithControlBytes : public ::testing::TestWithParam<SettingsCase> {};

// A settings file in error is reported on stderr with its control bytes escaped, so that a line
// of it cannot set the terminal's title or clear it.
TEST_P(SettingsWithControlBytes, AreReportedEscapedOnStderr) {
  const SettingsCase& c = GetParam();
  for (const char* program : {"KALUMER", "ACTUAL"}) {
    DemoShop shop;
    ASSERT_TRUE(shop.made());
    std::ofstream(shop.settings(), std::ios::app | std::ios::binary) << c.line;
    const RunResult r = shop.run(program, "{ESC}").run();
    EXPECT_EQ(r.exit_status, 2) << program;
    const std::string message = stderr_of(shop);
    EXPECT_NE(message.find(c.escaped), std::string::npos) << program << ": " << message;
    EXPECT_EQ(first_unprintable(message), std::string::npos) << program << ": " << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsWithControlBytes,
    ::testing::Values(
        SettingsCase{"name_setting_the_title", "firm\x1b]0;owned\x07 = X\n",
                     "unknown name 'firm\\x1B]0;owned\\x07'"},
        SettingsCase{"value_clearing_the_screen", "work_counter = \"\\x1b[2J\"\n",
                     "work_counter must be a number, not '\\x1B[2J'"},
        SettingsCase{"c1_control", "caps_lock = \xc2\x9b" "2J\n",
                     "caps_lock must be upper, swap or off, not '\\xC2\\x9B2J'"}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.what); });

// A name from the block shown on the screen: a hand-over target that does not exist, and the
// error of a stand-in that names the file it could not open.
TEST(ControlBytesOnTheScreen, AreShownEscapedInMessages) {
  {
    DemoShop shop;
    ASSERT_TRUE(shop.made());
    ProgramRun run = shop.run(kProbe, "x");
    run.env["PROBE_PROGRAM"] = "ACTUAL";
    run.env["PROBE_HAND_OVER"] = "NO\x1bSUCH";
    const RunResult r = run.run();
    EXPECT_EQ(r.exit_status, 4) << dump(r);
    ASSERT_FALSE(r.screens.empty());
    EXPECT_EQ(r.screens.back().lines[23].rfind("PROGRAM NO\\x1BSUCH NOT FOUND: ", 0), 0u) << dump(r);
  }
  {
    DemoShop shop;
    ASSERT_TRUE(shop.made());
    std::ofstream(shop.settings(), std::ios::app) << "work_file_name = \"NO\\x1b/PASSB.EST\"\n";
    const RunResult r = shop.run("NUVELTAS", "x").run();
    const int error = find_screen(r, "NUVELTAS", "ERROR 76:");
    ASSERT_GE(error, 0) << dump(r);
    EXPECT_NE(r.screens[error].lines[21].find("NO\\x1B/PASSB.EST"), std::string::npos) << dump(r);
  }
}

// ---- The printer-faults setting.

class PrinterFaultsSetting : public ::testing::TestWithParam<const char*> {};

// A printer error the printer does not have, a count that does not fit, or anything else that
// is not NUMBER:COUNT is refused at the start with a message, before any screen.
TEST_P(PrinterFaultsSetting, ThatIsNotOneIsRefusedAtTheStart) {
  for (const char* program : {"COST", "ACTUAL"}) {
    DemoShop shop;
    ASSERT_TRUE(shop.made());
    ProgramRun run = shop.run(program, "{ESC}");
    run.env["SHOP_PRINTER_FAULTS"] = GetParam();
    const RunResult r = run.run();
    EXPECT_EQ(r.exit_status, 2) << program << dump(r);
    EXPECT_NE(stderr_of(shop).find("SHOP_PRINTER_FAULTS must be a printer error (24, 25, 27 or 68)"),
              std::string::npos)
        << program << ": " << stderr_of(shop);
  }
}

INSTANTIATE_TEST_SUITE_P(Values, PrinterFaultsSetting,
                         ::testing::Values("99:1", "53:1", "0:1", "25:4294967297", "25:-1", "25",
                                           ":1", "25:", "25:1x", "+25:1", " 25:1"));

TEST(PrinterFaultsSetting, OfThePrintersOwnErrorsIsTaken) {
  for (const char* value : {"24:1", "25:0", "27:2147483647", "68:3"}) {
    DemoShop shop;
    ASSERT_TRUE(shop.made());
    ProgramRun run = shop.run("COST", "{ESC}");
    run.env["SHOP_PRINTER_FAULTS"] = value;
    const RunResult r = run.run();
    EXPECT_EQ(r.exit_status, 0) << value << ": " << stderr_of(shop);
  }
}

}  // namespace
}  // namespace shop::testing
