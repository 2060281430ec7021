// The print-control module: the output dialog, the channel on printer, screen or file with the
// printer control texts only where they belong, and the page break at its limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/console/console.h"
#include "common/runtime/env.h"
#include "shipping/print_control/choose_output.h"
#include "shipping/print_control/output_channel.h"
#include "shipping/print_control/page_break.h"
#include "tests/unit/shipping_fixture.h"

namespace shop::pcf {
namespace {

using testing::ShippingTest;

const std::string kSetUp = "<I><WA><WB>";

std::string file_text(const std::string& path) {
  return read_whole_file(path).value_or("(no file)");
}

void write_file_text(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class PrintControl : public ShippingTest {
 protected:
  // The dialog under a key script: whether it opened the channel.
  bool dialog(const std::string& keys) {
    rt_.set_keys(keys);
    bool opened = false;
    const ProgramOutcome out = rt_.run([&] { opened = choose_output(channel_); });
    EXPECT_EQ(out.end, ProgramOutcome::End::kReturned) << keys;
    return opened;
  }

  OutputChannel channel_;
};

struct DialogCase {
  const char* keys;
  bool opened;
  Device device;
  const char* name;
};

TEST_F(PrintControl, TheDialogOpensTheChosenDeviceOnlyOnF1) {
  const std::vector<DialogCase> cases = {
      {"{F1}", true, Device::kPrinter, "LPT1:"},
      // ENTER, Tab and a letter keep the dialog on the letter; only F1 starts.
      {"{ENTER}{TAB}p{F1}", true, Device::kPrinter, "LPT1:"},
      {"c{F1}", true, Device::kConsole, "CONS:"},
      {"C{ENTER}{F1}", true, Device::kConsole, "CONS:"},
      // A letter outside P, C and F is not taken.
      {"x{F1}", true, Device::kPrinter, "LPT1:"},
      // F goes on to the name, which shows "LPT1:" at first.
      {"f{F1}", true, Device::kPrinter, "LPT1:"},
      {"fOUT.TXT{F1}", true, Device::kFile, "OUT.TXT"},
      {"fOUT.TXT{ENTER}{TAB}{F1}", true, Device::kFile, "OUT.TXT"},
      // The whole name blanked is the printer.
      {"f     {F1}", true, Device::kPrinter, "LPT1:"},
      // Back from the name to the letter with Shift+Tab or PgUp.
      {"f{BTAB}c{F1}", true, Device::kConsole, "CONS:"},
      {"fOUT.TXT{PGUP}p{F1}", true, Device::kPrinter, "LPT1:"},
      // A name typed after the console was chosen starts from "CONS:".
      {"c{TAB}f{F1}", true, Device::kConsole, "CONS:"},
      {"{ESC}", false, Device::kPrinter, ""},
      {"fOUT.TXT{ESC}", false, Device::kPrinter, ""},
  };
  for (const DialogCase& c : cases) {
    channel_.close();
    std::filesystem::remove(rt_.file("OUT.TXT"));  // no overwrite question here
    EXPECT_EQ(dialog(c.keys), c.opened) << c.keys;
    if (!c.opened) continue;
    EXPECT_EQ(channel_.device(), c.device) << c.keys;
    EXPECT_EQ(channel_.name(), c.name) << c.keys;
  }
  // Nothing reached the printer but the set-up texts of the printer runs.
  EXPECT_EQ(rt_.printed().find("OUT"), std::string::npos);
}

TEST_F(PrintControl, LeavingTheDialogOpensNothingAndSendsNothing) {
  EXPECT_FALSE(dialog("fOUT.TXT{ESC}"));
  EXPECT_FALSE(channel_.is_open());
  EXPECT_EQ(rt_.printed(), "");
  EXPECT_FALSE(std::filesystem::exists(rt_.file("OUT.TXT")));
}

TEST_F(PrintControl, AFileThatExistsIsOverwrittenOnlyAfterYes) {
  const std::string path = rt_.file("OUT.TXT");
  write_file_text(path, "LAST WEEK'S LABELS");
  // "No" goes back to the name; ESC then leaves the file as it was.
  EXPECT_FALSE(dialog("fOUT.TXT{F1}n{ESC}"));
  EXPECT_EQ(file_text(path), "LAST WEEK'S LABELS");
  const std::vector<DumpedScreen> screens = rt_.screens();
  EXPECT_GE(find_screen(screens, "OUT.TXT Already Exists. Overwrite It?"), 0);
  // ENTER takes the highlighted "No".
  EXPECT_FALSE(dialog("fOUT.TXT{F1}{ENTER}{ESC}"));
  EXPECT_EQ(file_text(path), "LAST WEEK'S LABELS");
  EXPECT_TRUE(dialog("fOUT.TXT{F1}y"));
  channel_.close();
  EXPECT_EQ(file_text(path), kSetUp);
}

struct ChannelCase {
  Device device;
  const char* name;
  const char* written;  // after the set-up texts
};

TEST_F(PrintControl, ControlTextsGoOnlyToThePrinterOrTheFileChosen) {
  // The set-up texts count in the print position, as on the printer, so the tab to column 20
  // lands 11 columns further left on paper; on the screen, which never gets them, it does not.
  const std::vector<ChannelCase> cases = {
      {Device::kPrinter, "LPT1:", "JOB     26098\r\n"},
      {Device::kFile, "OUT.TXT", "JOB     26098\r\n"},
      {Device::kConsole, "CONS:", ""}};
  for (const ChannelCase& c : cases) {
    TestRuntime rt;
    testing::ScopedCurrentDirectory cwd(rt.dir());
    common_block().set_text(slot::kPrinterInit, "<I>");
    common_block().set_text(slot::kPrinterWideA, "<WA>");
    common_block().set_text(slot::kPrinterWideB, "<WB>");
    OutputChannel channel;
    channel.open(c.name);
    channel.print("JOB");
    channel.tab(20);
    channel.print("26098");
    channel.new_line();
    channel.send_control("<NA>");
    channel.close();
    const std::string expected = kSetUp + c.written + "<NA>";
    EXPECT_EQ(channel.width(), c.device == Device::kConsole ? 80 : 132) << c.name;
    EXPECT_EQ(rt.printed(), c.device == Device::kPrinter ? expected : "") << c.name;
    EXPECT_EQ(file_text(rt.file("OUT.TXT")), c.device == Device::kFile ? expected : "(no file)")
        << c.name;
    if (c.device == Device::kConsole) {
      const Screen& screen = console().screen();
      EXPECT_EQ(screen.row_text(1), "JOB" + std::string(16, ' ') + "26098");
      EXPECT_EQ(screen.row_text(2), "");
    }
  }
}

TEST_F(PrintControl, TheConsoleScrollsAndWrapsAtEightyColumns) {
  OutputChannel channel;
  channel.open("CONS:");
  console().screen().clear();
  for (int line = 1; line <= 26; ++line) {
    channel.print("LINE " + std::to_string(line));
    channel.new_line();
  }
  channel.print(std::string(80, 'A') + "B");
  const Screen& screen = console().screen();
  // The 81st character starts a line of its own, which scrolls the screen once more.
  EXPECT_EQ(screen.row_text(1), "LINE 4");
  EXPECT_EQ(screen.row_text(23), "LINE 26");
  EXPECT_EQ(screen.row_text(24), std::string(80, 'A'));
  EXPECT_EQ(screen.row_text(25), "B");
}

struct BreakCase {
  const char* device;
  int count;
  const char* keys;
  int count_after;
  const char* sent;  // what the page break sent to the output, after the set-up
  bool paused;
};

TEST_F(PrintControl, PageBreakAtItsLimits) {
  const std::vector<BreakCase> cases = {
      {"CONS:", 20, "", 20, "", false},
      {"CONS:", 21, " ", 0, "", true},
      {"CONS:", 21, "{ESC}", kStopPrinting, "", true},
      {"CONS:", 100, "{ENTER}", 0, "", true},
      {"LPT1:", 59, "", 59, "", false},
      {"LPT1:", 60, "", 0, "<FF>", false},
      {"OUT.TXT", 59, "", 59, "", false},
      {"OUT.TXT", 61, "", 0, "<FF>", false},
  };
  for (const BreakCase& c : cases) {
    TestRuntime rt;
    testing::ScopedCurrentDirectory cwd(rt.dir());
    common_block().set_text(slot::kPrinterFormFeed, "<FF>");
    rt.set_keys(c.keys);
    OutputChannel channel;
    channel.open(c.device);
    console().screen().print_at(5, 1, "A LABEL LINE");
    int count = c.count;
    const ProgramOutcome out = rt.run([&] { page_break(count, channel); });
    channel.close();
    EXPECT_EQ(out.end, ProgramOutcome::End::kReturned) << c.device << " " << c.count;
    EXPECT_EQ(count, c.count_after) << c.device << " " << c.count;
    const std::string sent = device_of(c.device) == Device::kPrinter ? rt.printed()
                             : device_of(c.device) == Device::kFile  ? file_text(rt.file(c.device))
                                                                     : "";
    EXPECT_EQ(sent, c.sent) << c.device << " " << c.count;
    const std::vector<DumpedScreen> screens = rt.screens();
    EXPECT_EQ(find_screen(screens, "Press Any Key to Continue, <ESC>=Exit") >= 0, c.paused)
        << c.device << " " << c.count;
    if (c.paused) {
      EXPECT_EQ(screens.back().lines[24], std::string(19, ' ') + "Press Any Key to Continue, <ESC>=Exit");
      // After the pause the screen is cleared for what follows.
      EXPECT_EQ(console().screen().row_text(5), "");
    }
  }
}

}  // namespace
}  // namespace shop::pcf
