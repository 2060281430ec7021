// The frame every program stands on, driven whole through the scripted console: stand-in menus,
// hand-over and the block carrier, the access test and the error trap.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/block/carrier.h"
#include "common/settings/settings.h"
#include "tests/support/demo_shop.h"

namespace shop::testing {
namespace {

// Runs whole programs with scripted keys and checks what they leave behind: dumped screens, exit
// status, printer text and the block carrier. A typical test makes a DemoShop, takes a run from
// it, sets PROBE_ or SHOP_ variables, runs it and looks for texts on the screens. The PROBE_
// variables make the frame_probe tool stand in for a named program, so the frame is tested without
// that program's own work. Searches often start at the index of the last hit, which proves the
// order of the screens as well as their presence. Tests that begin in mid-chain build a block and
// write it to the carrier before the run.
const std::string kProbe = std::string(SHOP_BIN_DIR) + "/../tests/tools/frame_probe";

// A program directory in which the menu's first entry is a pass-through stand-in, so the round
// trip does not depend on what the shop's real estimate start does.
std::filesystem::path bin_with_standin_as(const DemoShop& shop, const std::string& entry) {
  namespace fs = std::filesystem;
  fs::path bin = shop.scratch() / "bin";
  fs::create_directories(bin);
  // create_symlink throws if the link is already there, so a shop can have this directory made
  // only once.
  fs::create_symlink(fs::path(SHOP_BIN_DIR) / "KALUMER", bin / "KALUMER");
  // The link carries the menu entry's name, yet the screens are still dumped under TREMOSA, and
  // that is the name to search for.
  fs::create_symlink(fs::path(SHOP_BIN_DIR) / "TREMOSA", bin / entry);
  return bin;
}

TEST(StandInMenus, KalumerStartsAStandInAndGetsControlBack) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  std::filesystem::path bin = bin_with_standin_as(shop, "NUVELTAS");
  // The temporary stream closes at the end of the statement, so the added line is on disk before
  // the run starts.
  std::ofstream(shop.settings(), std::ios::app) << "program_path = " << bin.string() << "/\n";
  RunResult r = shop.run("KALUMER", "1x{ESC}").run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  int menu = find_screen(r, "KALUMER", "ESTIMATING MENU");
  // An assertion that ends the test, because the result is used as an index next and a failed
  // search gives a negative one.
  ASSERT_GE(menu, 0) << dump(r);
  EXPECT_EQ(r.screens[menu].lines[0], std::string(27, ' ') + "HILLTOP PRINTING COMPANY");
  EXPECT_NE(r.screens[menu].text().find("1. NEW ESTIMATE"), std::string::npos);
  int standin = find_screen(r, "TREMOSA", "THIS PROGRAM IS NOT PART OF THIS SYSTEM", menu);
  ASSERT_GT(standin, menu) << dump(r);
  EXPECT_GE(find_screen(r, "KALUMER", "ESTIMATING MENU", standin), 0) << dump(r);
  // Screens are numbered on across the chain.
  for (std::size_t i = 0; i < r.screens.size(); ++i) EXPECT_EQ(r.screens[i].number, static_cast<int>(i + 1));
}

TEST(StandInMenus, AnEntryNotBuiltYetSaysSo) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  // An empty program directory: nothing of the menu is built there.
  std::filesystem::create_directories(shop.scratch() / "empty-bin");
  std::ofstream(shop.settings(), std::ios::app) << "program_path = " << (shop.scratch() / "empty-bin").string() << "/\n";
  RunResult r = shop.run("COST", "1{ESC}").run();
  EXPECT_EQ(r.exit_status, 0);
  // The message is looked for on a screen of COST: the menu itself reports the entry and goes on,
  // so ESC can still end it with status 0.
  EXPECT_GE(find_screen(r, "COST", "ACTUAL IS NOT BUILT YET"), 0) << dump(r);
}

// Started from the shell with neither SHOP_SETTINGS nor a block handed over, a program has no
// shop to work on: it says so on stderr and stops before it makes any file where it stands.
TEST(StartWithoutAShop, StopsWithAMessageAndMakesNothing) {
  for (const char* program : {"COST", "KALUMER", "ACTUAL", "ORTELAN", "HASKIRO", "NUVELTAS", "VOMIREK"}) {
    // A new directory on each pass, so a file found below can only come from the program named in
    // the message.
    ScratchDir dir;
    ProgramRun run;
    run.program = program;
    run.keys = "{ESC}{ESC}";
    run.work_dir = dir.path();
    const RunResult r = run.run();
    EXPECT_EQ(r.exit_status, 2) << program;
    const std::string message = read_whole_file(dir.path() / "stderr.txt");
    EXPECT_NE(message.find("SHOP_SETTINGS"), std::string::npos) << program << ": " << message;
    EXPECT_NE(message.find("scripts/demo"), std::string::npos) << program << ": " << message;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "keys.txt" || name == "screens.txt" || name == "stderr.txt")
          << program << " made " << name;
    }
  }
}

// One error raised under one program's name, and how that program's trap must look. The outcome
// hangs on the program as well as on the error number.
struct TrapCase {
  const char* program;
  int error;
  bool locked_line;
  // True where the trap writes over the screen as it stood, so that the probe's own text in row 5
  // can still be read.
  bool over_current_screen;
  const char* menu;
  // GoogleTest finds this by argument lookup and names a failing case with it, instead of dumping
  // the struct's bytes.
  friend void PrintTo(const TrapCase& c, std::ostream* os) { *os << c.program << " error " << c.error; }
};

// The parameterised cases register as Programs/ErrorTrap, so the plain TEST(ErrorTrap, ...) cases
// below form a suite of their own and take no parameter.
class ErrorTrap : public ::testing::TestWithParam<TrapCase> {};

TEST_P(ErrorTrap, ReportsAndHandsOverToTheMenu) {
  const TrapCase& c = GetParam();
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  // x is for the probe, y answers the trap's "Press Any Key", and ESC leaves the menu that the
  // trap hands over to.
  ProgramRun run = shop.run(kProbe, "xy{ESC}");
  run.env["PROBE_PROGRAM"] = c.program;
  run.env["PROBE_ERROR"] = std::to_string(c.error);
  RunResult r = run.run();
  int trap = find_screen(r, c.program, "Press Any Key to Continue");
  ASSERT_GE(trap, 0) << dump(r);
  const DumpedScreen& s = r.screens[trap];
  EXPECT_EQ(s.lines[11], " ERROR " + std::to_string(c.error) + "  IN LINE 1200  OF " + c.program);
  EXPECT_EQ(s.lines[13], " Press Any Key to Continue");
  // Comparing the match with the flag checks both ways: the line must be there when locked_line is
  // true and must be absent when it is false.
  EXPECT_EQ(s.lines[12] == "    Error attempting to open a LOCKED file", c.locked_line) << s.lines[12];
  EXPECT_EQ(s.lines[4] == "PROBE READY", c.over_current_screen);
  // A search that fails gives a negative index, so "greater than trap" also fails when the menu
  // never comes.
  EXPECT_GT(find_screen(r, c.menu, "MENU", trap), trap) << dump(r);
  EXPECT_EQ(r.exit_status, 0);
}

// Error 70 brings the locked-file line in ACTUAL and ORTELAN but not in BRISALON, and ORTELAN
// alone keeps the old screen beneath the trap.
INSTANTIATE_TEST_SUITE_P(
    Programs, ErrorTrap,
    ::testing::Values(TrapCase{"BRISALON", 70, false, false, "COST"},
                      TrapCase{"ACTUAL", 70, true, false, "COST"},
                      TrapCase{"ACTUAL", 53, false, false, "COST"},
                      TrapCase{"ORTELAN", 70, true, true, "KALUMER"},
                      TrapCase{"LUNDARI", 71, false, false, "SCHEDULE"}));

// For error 53 KORVINE puts its own text in row 1 in place of the usual ERROR line; the key prompt
// stays in row 14 as in the other traps.
TEST(ErrorTrap, JobCostingNamesAMissingFile) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  ProgramRun run = shop.run(kProbe, "xy{ESC}");
  run.env["PROBE_PROGRAM"] = "KORVINE";
  run.env["PROBE_ERROR"] = "53";
  RunResult r = run.run();
  int trap = find_screen(r, "KORVINE", "FILE NOT FOUND");
  ASSERT_GE(trap, 0) << dump(r);
  EXPECT_EQ(r.screens[trap].lines[0], "FILE NOT FOUND");
  EXPECT_EQ(r.screens[trap].text().find("ERROR"), std::string::npos);
  EXPECT_EQ(r.screens[trap].lines[13], " Press Any Key to Continue");
}

// Builds by hand the block a menu would pass on. The paths end in a slash, and the caller picks
// the access value: 0 to be refused, kDefaultAccessValue to be let in.
CommonBlock block_for(const DemoShop& shop, float access) {
  CommonBlock block;
  block.set_number(slot::kAccessValue, access);
  block.set_text(slot::kProgramPath, std::string(SHOP_BIN_DIR) + "/");
  block.set_text(slot::kTablePath, shop.dir().string() + "/");
  block.set_text(slot::kDataPath, shop.dir().string() + "/");
  block.set_number(slot::kScreenForeground, 7);
  block.set_text(slot::kFirmHeading, "HILLTOP PRINTING COMPANY");
  return block;
}

// Prepares a run that starts as if another program had handed over to it. The carrier is written
// here, before run() is called, and the same file can be read back afterwards to see what became
// of the block.
ProgramRun handed_over_run(const DemoShop& shop, const CommonBlock& block, const std::string& keys) {
  ProgramRun run = shop.run(kProbe, keys);
  // Emptied so that the run takes its shop from the block in the carrier and not from the settings
  // file.
  run.settings_path.clear();
  run.env["SHOP_HANDOVER"] = "1";
  write_carrier((shop.scratch() / "block.carrier").string(), block, nullptr);
  return run;
}

TEST(AccessCheck, RefusesAWrongAccessValueExceptWhereThereIsNoTest) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  for (const char* program : {"ACTUAL", "ORTELAN", "KORVINE"}) {
    ProgramRun run = handed_over_run(shop, block_for(shop, 0), "x");
    run.env["PROBE_PROGRAM"] = program;
    RunResult r = run.run();
    // Of the three, ACTUAL alone tests the value and ends with status 1; the other two go on and
    // end with 0.
    bool refused = std::string(program) == "ACTUAL";
    EXPECT_EQ(r.exit_status, refused ? 1 : 0) << program;
    // back() on an empty vector is undefined, so a run without screens has to stop the test here.
    ASSERT_FALSE(r.screens.empty());
    EXPECT_EQ(r.screens.back().lines[12] == std::string(14, ' ') + "PROGRAM ACCESS DENIED --- NO AUTHORIZATION",
              refused)
        << program << "\n" << dump(r);
  }
}

TEST(HandOver, CarriesTheWholeBlockOnUnchanged) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  CommonBlock block = block_for(shop, kDefaultAccessValue);
  // Slots that block_for leaves alone, filled so that a program passing on only the slots it knows
  // would be caught.
  block.set_text(25, "a spare slot");
  block.set_number(7, 49);
  block.extension().assign(4408 - 124, 0);
  // 13 shares no factor with 256, so the pattern runs through all 256 byte values before it
  // repeats (i = 20 gives 260 & 0xff = 4). Bytes that are shifted, cut off or zeroed then show up
  // in the comparison.
  for (std::size_t i = 0; i < block.extension().size(); ++i) block.extension()[i] = (i * 13) & 0xff;
  ProgramRun run = handed_over_run(shop, block, "xx{ESC}");
  run.env["PROBE_PROGRAM"] = "ACTUAL";
  run.env["PROBE_HAND_OVER"] = "ZENTHALO";
  RunResult r = run.run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  EXPECT_GE(find_screen(r, "ZENTHALO", "NOT PART OF THIS SYSTEM"), 0) << dump(r);
  EXPECT_GE(find_screen(r, "SCHEDULE", "SCHEDULING MENU"), 0) << dump(r);
  // Read once the chain from the probe through ZENTHALO to SCHEDULE has ended, so the comparison
  // covers every hand-over on the way.
  CarrierContents after = read_carrier((shop.scratch() / "block.carrier").string());
  EXPECT_EQ(after.block, block);
}

TEST(HandOver, AMissingOrUnsafeTargetIsReportedByName) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  // A name with no program behind it, and one with path parts in it. Both must give status 4 and
  // show the target as it was given in row 24.
  for (const char* target : {"NOSUCH", "../bin/COST"}) {
    CommonBlock block = block_for(shop, kDefaultAccessValue);
    ProgramRun run = handed_over_run(shop, block, "x");
    run.env["PROBE_PROGRAM"] = "ACTUAL";
    run.env["PROBE_HAND_OVER"] = target;
    RunResult r = run.run();
    EXPECT_EQ(r.exit_status, 4) << target;
    ASSERT_FALSE(r.screens.empty());
    EXPECT_NE(r.screens.back().lines[23].find(target), std::string::npos) << dump(r);
    // The block is still there for whoever comes next.
    EXPECT_EQ(read_carrier((shop.scratch() / "block.carrier").string()).block, block);
  }
}

TEST(PrinterPrompt, RetryPrintsOnceAndAbortHandsOverToTheMenu) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  {
    // ENTER retries after the fault, and z is for the probe once it has printed.
    ProgramRun run = shop.run(kProbe, "x{ENTER}z");
    run.env["PROBE_PROGRAM"] = "ACTUAL";
    run.env["PROBE_PRINT"] = "HOURS ENTRY REPORT";
    run.env["SHOP_PRINTER_FAULTS"] = "25:1";
    RunResult r = run.run();
    int prompt = find_screen(r, "ACTUAL", "PRINTER ERROR. CORRECT THEN <ENTER>=CONTINUE, <A>=ABORT");
    ASSERT_GE(prompt, 0) << dump(r);
    EXPECT_GT(find_screen(r, "ACTUAL", "PRINTED", prompt), prompt);
    // The text stands there exactly once, so the failed attempt left nothing on the printer.
    EXPECT_EQ(r.printer, "HOURS ENTRY REPORT\r\n");
  }
  {
    ProgramRun run = shop.run(kProbe, "xA{ESC}");
    run.env["PROBE_PROGRAM"] = "ACTUAL";
    run.env["PROBE_PRINT"] = "HOURS ENTRY REPORT";
    run.env["SHOP_PRINTER_FAULTS"] = "25:1";
    RunResult r = run.run();
    int prompt = find_screen(r, "ACTUAL", "PRINTER ERROR");
    ASSERT_GE(prompt, 0) << dump(r);
    EXPECT_GT(find_screen(r, "COST", "JOB COSTING MENU", prompt), prompt) << dump(r);
    EXPECT_EQ(r.printer, "");
  }
}

// One program's printer prompt: where it stands, its wording, which keys abort and which menu an
// abort leads to.
struct PromptCase {
  const char* program;
  int first_row;            // the row of the prompt's first line (from 1)
  const char* first_line;   // as the screen shows it from column 1
  const char* second_line;  // two rows further down, or "" for none
  bool small_a_aborts;
  const char* menu;
  friend void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.program; }
};

class PrinterPromptForm : public ::testing::TestWithParam<PromptCase> {};

// Each printing program's own prompt, and what "a" and "A" do there: only the job status
// program takes a small "a" for abort; everywhere else it retries like any key but "A".
TEST_P(PrinterPromptForm, ShowsItsTextAndAbortsOnlyOnItsOwnKeys) {
  const PromptCase& c = GetParam();
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  for (const char* answer : {"a", "A"}) {
    ProgramRun run = shop.run(kProbe, std::string("x") + answer + "{ESC}");
    run.env["PROBE_PROGRAM"] = c.program;
    run.env["PROBE_PRINT"] = "HELLO";
    run.env["SHOP_PRINTER_FAULTS"] = "27:1";
    // Needed for the colour check further down, which reads s.attributes.
    run.with_attributes = true;
    RunResult r = run.run();
    int prompt = find_screen(r, c.program, "PRINTER ERROR");
    ASSERT_GE(prompt, 0) << dump(r);
    const DumpedScreen& s = r.screens[prompt];
    // Rows count from 1 and lines from 0. For DESKORA, with first_row 10, the first line is
    // lines[9] and the second, two rows down, is lines[11].
    EXPECT_EQ(s.lines[c.first_row - 1], c.first_line) << c.program;
    if (*c.second_line) {
      EXPECT_EQ(s.lines[c.first_row + 1], c.second_line) << c.program;
    }
    const bool aborts = std::string(answer) == "A" || c.small_a_aborts;
    EXPECT_EQ(r.printer, aborts ? "" : "HELLO\r\n") << c.program << " " << answer;
    // Each comparison is false when the search finds nothing, so this pair demands exactly one
    // outcome: PRINTED after a retry, or the menu after an abort.
    EXPECT_EQ(find_screen(r, c.program, "PRINTED", prompt) > prompt, !aborts) << dump(r);
    EXPECT_EQ(find_screen(r, c.menu, "MENU", prompt) > prompt, aborts) << dump(r);
    if (std::string(c.program) == "MIRANOK") {
      // The screen cleared in the colours swapped, the prompt's three rows in the shared ones.
      auto row_of = [](const std::string& attribute) {
        std::string row;
        // A cell's attribute is two characters, so a row of 80 cells makes a string of 160.
        for (int i = 0; i < 80; ++i) row += attribute;
        return row;
      };
      EXPECT_EQ(s.attributes[0], row_of("71"));
      for (int row : {10, 11, 12}) EXPECT_EQ(s.attributes[row - 1], row_of("17")) << "row " << row;
    }
  }
}

// DESKORA and KORVINE share their first line, and only the second tells the two prompts apart.
INSTANTIATE_TEST_SUITE_P(
    Programs, PrinterPromptForm,
    ::testing::Values(
        PromptCase{"QUENTARO", 10, "         PRINTER ERROR. <A>bort Printout, <ENTER>=Continue-->", "",
                   false, "COST"},
        PromptCase{"MIRANOK", 11, " PRINTER ERROR. CORRECT THEN <ENTER>=CONTINUE, <A>=ABORT", "", false,
                   "COST"},
        PromptCase{"DESKORA", 10, "         PRINTER ERROR - CHECK PRINTER OUT",
                   "PRESS <ENTER> TO CONTINUE, <A>BORT -->", true, "SCHEDULE"},
        PromptCase{"KORVINE", 10, "         PRINTER ERROR - CHECK PRINTER OUT",
                   "PRESS ANY KEY WHEN READY TO CONTINUE, <A>bort-->", false, "COST"}));

TEST(ErrorTrap, AFaultOfTheProgramItselfIsReportedNotAnAbort) {
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  ProgramRun run = shop.run(kProbe, "xy{ESC}");
  // No PROBE_ERROR is set here: the fault arises in the program itself, and the trap must turn it
  // into error 51 and still reach the menu with status 0.
  run.env["PROBE_PROGRAM"] = "ACTUAL";
  run.env["PROBE_FAULT"] = "1";
  RunResult r = run.run();
  EXPECT_EQ(r.exit_status, 0) << dump(r);
  int trap = find_screen(r, "ACTUAL", "Press Any Key to Continue");
  ASSERT_GE(trap, 0) << dump(r);
  EXPECT_EQ(r.screens[trap].lines[11], " ERROR 51  IN LINE 1200  OF ACTUAL");
  EXPECT_GT(find_screen(r, "COST", "JOB COSTING MENU", trap), trap) << dump(r);
}

// The spooler fails the print job when the error trap's hand-over closes the printer: an error
// inside the trap ends the program, but the block has gone out to the carrier before that.
TEST(HandOver, TheBlockIsWrittenBeforeFilesAndPrinterAreClosed) {
  namespace fs = std::filesystem;
  DemoShop shop;
  ASSERT_TRUE(shop.made());
  fs::path fake_bin = shop.scratch() / "fake-bin";
  fs::create_directories(fake_bin);
  write_whole_file(fake_bin / "lp", "#!/bin/sh\ncat >/dev/null\nexit 1\n");
  fs::permissions(fake_bin / "lp", fs::perms::owner_all);
  std::ofstream(shop.settings(), std::ios::app) << "printer_destination = lp\n";
  // No ESC for a menu: the run ends inside the trap and never gets that far.
  ProgramRun run = shop.run(kProbe, "xyz");
  run.env["PROBE_PROGRAM"] = "LUNDARI";
  run.env["PROBE_PRINT"] = "HELLO";
  run.env["PROBE_ERROR"] = "70";
  run.env["SHOP_PRINTER"] = "";
  run.env["PATH"] = fake_bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  RunResult r = run.run();
  ASSERT_GE(find_screen(r, "LUNDARI", "Press Any Key to Continue"), 0) << dump(r);
  EXPECT_EQ(r.exit_status, 1);
  fs::path carrier = shop.scratch() / "block.carrier";
  // This run starts from the settings and the test writes no carrier itself, so the file can only
  // come from the hand-over that failed.
  ASSERT_TRUE(fs::exists(carrier));
  CarrierContents after = read_carrier(carrier.string());
  EXPECT_EQ(after.block.firm_heading(), "HILLTOP PRINTING COMPANY");
  EXPECT_FLOAT_EQ(after.block.access_value(), kDefaultAccessValue);
}

}  // namespace
}  // namespace shop::testing
