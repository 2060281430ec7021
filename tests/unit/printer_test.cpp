/*
 * Checks the printer port by what reaches its destination: a temporary file, a full device, or a
 * shell script that takes the place of lp. The first fixture points SHOP_PRINTER at its file
 * before a test prints, and tests close the port before reading the file back. The spooler fixture
 * builds on it, unsets SHOP_PRINTER and puts its script on PATH. Fault tests count the questions
 * put to the handler and check the print position, which must not move for a piece that was not
 * sent.
 */
#include <gtest/gtest.h>

#include "tests/support/scoped_env.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

#include "common/error/shop_error.h"
#include "common/printer/printer.h"
#include "common/printer/printer_faults.h"

namespace shop {
namespace {

namespace fs = std::filesystem;

using shop::testing::ScopedEnv;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Each test prints into a file of its own through SHOP_PRINTER, with no faults set.
class PrinterPort : public ::testing::Test {
 protected:
  PrinterPort()
      : dir_(make_dir()),
        output_(dir_ / "out.prn"),
        printer_env_("SHOP_PRINTER", output_.c_str()),
        faults_env_(std::in_place, "SHOP_PRINTER_FAULTS", nullptr) {
    reset_injected_printer_faults();
  }
  ~PrinterPort() override {
    reset_injected_printer_faults();
    fs::remove_all(dir_);
  }

  static fs::path make_dir() {
    // mkdtemp fills in the X's in place, so it needs a writable string; the returned pointer is
    // copied into the path before that string goes.
    std::string pattern = (fs::temp_directory_path() / "printer_test.XXXXXX").string();
    return mkdtemp(pattern.data());
  }
  std::string printed() {
    // Closing comes first, so the file is read only once the port has finished with it.
    port_.close();
    return read_file(output_);
  }
  void inject_faults(const char* setting) {
    // The variable is changed before the reset, so the next print works from the new setting.
    faults_env_.emplace("SHOP_PRINTER_FAULTS", setting);
    reset_injected_printer_faults();
  }

  // Order matters: output_ is built from dir_, and printer_env_ from output_.
  fs::path dir_;
  fs::path output_;
  ScopedEnv printer_env_;
  std::optional<ScopedEnv> faults_env_;
  Printer port_;
};

TEST_F(PrinterPort, FullLineGetsALineEndBeforeTheNextCharacter) {
  port_.set_width(10);
  port_.print("ABCDEFGHIJ");
  EXPECT_EQ(port_.column(), 11);
  port_.new_line();  // a full line ended by the program: no empty line in between
  port_.print("ABCDEFGHIJKL");
  // K and L follow the automatic line end, so they fill columns 1 and 2 and the next is 3.
  EXPECT_EQ(port_.column(), 3);
  EXPECT_EQ(printed(), "ABCDEFGHIJ\r\nABCDEFGHIJ\r\nKL");
}

TEST_F(PrinterPort, UnlimitedWidthNeverBreaks) {
  port_.set_width(Printer::kUnlimitedWidth);
  const std::string line(300, 'x');
  port_.print(line);
  EXPECT_EQ(printed(), line);
  EXPECT_THROW(port_.set_width(0), ShopError);
  EXPECT_THROW(port_.set_width(256), ShopError);
}

TEST_F(PrinterPort, TabMovesForwardOrStartsANewLine) {
  port_.print("AB");
  port_.tab(5);
  EXPECT_EQ(port_.column(), 5);
  port_.tab(5);  // already there
  port_.print("C");
  port_.tab(3);  // left of the print position
  EXPECT_EQ(port_.column(), 3);
  port_.print("D");
  port_.new_line();
  EXPECT_EQ(port_.column(), 1);
  EXPECT_EQ(printed(), "AB  C\r\n  D\r\n");
}

TEST_F(PrinterPort, TabBeyondTheWidthWrapsAround) {
  port_.set_width(10);
  // 13 less the width of 10 leaves column 3.
  port_.tab(13);
  EXPECT_EQ(port_.column(), 3);
}

TEST_F(PrinterPort, ControlTextsStayOnTheLineAndCount) {
  // The literal is split because E is a hex digit and would otherwise be read as part of the
  // escape.
  port_.send_control("\x1b" "E");
  port_.send_control("\x0f");
  // Three control characters move the position from 1 to 4, so the tab to 6 adds two spaces.
  EXPECT_EQ(port_.column(), 4);
  port_.tab(6);
  port_.print("X");
  EXPECT_EQ(printed(), "\x1b" "E\x0f  X");
}

TEST_F(PrinterPort, BytesArriveExactlyAndAreAppended) {
  // The temporary stream closes at the end of this statement, so its text is in the file before
  // the port writes.
  std::ofstream(output_, std::ios::binary) << "before\r\n";
  std::string all_bytes;
  for (int b = 0; b < 256; ++b) {
    if (b != '\r' && b != '\n') all_bytes.push_back(static_cast<char>(b));
  }
  port_.set_width(Printer::kUnlimitedWidth);
  port_.print(all_bytes);
  port_.new_line();
  EXPECT_EQ(printed(), "before\r\n" + all_bytes + "\r\n");
}

TEST_F(PrinterPort, RetriedFaultPrintsThePieceOnce) {
  // Error 25 for two attempts: the handler is asked twice and the third attempt prints HELLO.
  inject_faults("25:2");
  std::vector<int> asked;
  port_.set_fault_handler([&](const ShopError& e) {
    asked.push_back(e.number());
    return PrinterFaultAnswer::kRetry;
  });
  port_.print("HELLO");
  port_.print(" WORLD");
  EXPECT_EQ(asked, (std::vector<int>{25, 25}));
  EXPECT_EQ(port_.column(), 12);
  EXPECT_EQ(printed(), "HELLO WORLD");
}

TEST_F(PrinterPort, AbortedFaultThrowsPrinterAbortAndSendsNothing) {
  // A handler for std::exception therefore cannot catch an abort by accident.
  static_assert(!std::is_base_of_v<std::exception, PrinterAbort>);
  port_.print("AB");
  // Set only after AB has gone out, so the fault falls on LOST and the column stays at 3.
  inject_faults("27:1");
  port_.set_fault_handler([](const ShopError&) { return PrinterFaultAnswer::kAbort; });
  try {
    port_.print("LOST");
    FAIL() << "no abort";
  } catch (const PrinterAbort& abort) {
    EXPECT_EQ(abort.number(), err::kOutOfPaper);
  }
  EXPECT_EQ(port_.column(), 3);
  port_.print("CD");  // the fault is used up
  EXPECT_EQ(printed(), "ABCD");
}

TEST_F(PrinterPort, WithoutHandlerTheFaultIsThrown) {
  inject_faults("24:1");
  try {
    port_.print("X");
    FAIL() << "no error";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kPrinterTimeout);
  }
  EXPECT_EQ(port_.column(), 1);
}

TEST_F(PrinterPort, MalformedFaultSettingIsNoPrinterFault) {
  // There is no count after the number. The error shows up at the print, as a ShopError that
  // bypasses the handler; an abort answer would escape the catch below.
  inject_faults("25");
  bool asked = false;
  port_.set_fault_handler([&](const ShopError&) {
    asked = true;
    return PrinterFaultAnswer::kAbort;
  });
  try {
    port_.print("X");
    FAIL() << "no error";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kIllegalFunctionCall);
  }
  EXPECT_FALSE(asked);
}

// Runs one print on a port whose destination is `path` and returns the error number.
int error_printing_to(const char* path) {
  ScopedEnv destination("SHOP_PRINTER", path);
  Printer port;
  try {
    port.print("X");
  } catch (const ShopError& e) {
    return e.number();
  }
  return 0;
}

TEST_F(PrinterPort, DeviceErrorsHaveThePrinterNumbers) {
  // Every write to /dev/full fails for lack of space, and the error must come from print itself,
  // since nothing here calls close.
  EXPECT_EQ(error_printing_to("/dev/full"), err::kOutOfPaper);
  EXPECT_EQ(error_printing_to((dir_ / "no-such-dir" / "x.prn").c_str()), err::kDeviceUnavailable);
}

TEST_F(PrinterPort, RetryAfterOutOfPaperAsksAgainUntilAborted) {
  // port_ already exists, so this works only because the port looks up its destination after
  // construction.
  ScopedEnv destination("SHOP_PRINTER", "/dev/full");
  int asked = 0;
  port_.set_fault_handler([&](const ShopError& e) {
    EXPECT_EQ(e.number(), err::kOutOfPaper);
    // Answers one and two retry, the third aborts.
    return ++asked < 3 ? PrinterFaultAnswer::kRetry : PrinterFaultAnswer::kAbort;
  });
  EXPECT_THROW(port_.print("X"), PrinterAbort);
  EXPECT_EQ(asked, 3);
}

TEST_F(PrinterPort, SettingChoosesAFileWhenNothingIsForced) {
  ScopedEnv no_force("SHOP_PRINTER", nullptr);
  port_.set_destination_setting(output_.string());
  port_.print("SET");
  EXPECT_EQ(printed(), "SET");
}

TEST_F(PrinterPort, DefaultIsLpt1FileInTheCurrentDirectory) {
  ScopedEnv no_force("SHOP_PRINTER", nullptr);
  const fs::path before = fs::current_path();
  // The default name is relative, so the directory must be current when the port opens the file;
  // it is changed back before the fixture deletes it.
  fs::current_path(dir_);
  port_.print("DEFAULT");
  port_.close();
  fs::current_path(before);
  EXPECT_EQ(read_file(dir_ / "LPT1.PRN"), "DEFAULT");
}

// A stand-in spooler on PATH: records its arguments and what it was given, and ends with
// the given status.
class Spooler : public PrinterPort {
 protected:
  void install(int exit_status) {
    const fs::path bin = dir_ / "bin";
    fs::create_directory(bin);
    const fs::path script = bin / "lp";
    std::ofstream(script) << "#!/bin/sh\n"
                          << "echo \"$@\" > '" << (dir_ / "args").string() << "'\n"
                          << "/bin/cat > '" << (dir_ / "job").string() << "'\n"
                          << "echo request id is 1\n"
                          << "exit " << exit_status << "\n";
    chmod(script.c_str(), 0755);
    path_env_.emplace("PATH", bin.c_str());
  }

  // Built after the base fixture, so it overrides the SHOP_PRINTER value set there.
  ScopedEnv no_force_{"SHOP_PRINTER", nullptr};
  std::optional<ScopedEnv> path_env_;
};

TEST_F(Spooler, LpWithQueueGetsTheJobOnClose) {
  install(0);
  port_.set_destination_setting("lp:SHOP_LASER");
  port_.print("PAGE");
  port_.new_line();
  port_.close();
  EXPECT_EQ(read_file(dir_ / "args"), "-d SHOP_LASER\n");
  EXPECT_EQ(read_file(dir_ / "job"), "PAGE\r\n");
}

TEST_F(Spooler, PlainLpHasNoQueueArgument) {
  install(0);
  port_.set_destination_setting("lp");
  port_.print("X");
  port_.close();
  // With no arguments echo writes just a line end.
  EXPECT_EQ(read_file(dir_ / "args"), "\n");
}

TEST_F(Spooler, FailingSpoolerIsAPrinterFault) {
  install(1);
  port_.set_destination_setting("lp");
  // Outside the try block: the print must succeed, as the spooler's exit status counts only at
  // close.
  port_.print("X");
  try {
    port_.close();
    FAIL() << "no error";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kPrinterFault);
  }
}

TEST_F(Spooler, MissingSpoolerIsDeviceUnavailable) {
  // This directory is never created, so no lp can be found and already the print fails, not the
  // close.
  path_env_.emplace("PATH", (dir_ / "empty").c_str());
  port_.set_destination_setting("lp");
  try {
    port_.print("X");
    FAIL() << "no error";
  } catch (const ShopError& e) {
    EXPECT_EQ(e.number(), err::kDeviceUnavailable);
  }
}

}  // namespace
}  // namespace shop
