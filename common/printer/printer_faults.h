#pragma once
// Test hook for printer faults, so that end-to-end tests can bring up a program's printer
// prompt without a real printer going wrong:
//
//   SHOP_PRINTER_FAULTS=<number>:<count>     for example "25:1" or "27:3"
//
// makes the next <count> printer writes of the process fail with error <number> before any
// byte goes out. The number is one the printer gives (24, 25, 27 or 68); the count is 0 or
// more, in decimal digits. A write that is retried counts again, so "25:1" answered with a
// retry prints once. Every program checks the variable at its start (a value that is not one
// is refused there, status 2); it is read (through env()) at the first printer write of the
// program; a program started by hand-over reads it afresh, and so does a fresh runtime.
#include <optional>
#include <string>
#include <string_view>

namespace shop {

constexpr const char* kEnvPrinterFaults = "SHOP_PRINTER_FAULTS";

// The faults read so far (one per runtime, runtime.h).
struct PrinterFaultState {
  bool loaded = false;
  int number = 0;
  int remaining = 0;
};

// The faults a SHOP_PRINTER_FAULTS value asks for (loaded), or nullopt when it is not a printer
// error and a count that fits an int.
std::optional<PrinterFaultState> parse_printer_faults(std::string_view text);

// Why the SHOP_PRINTER_FAULTS of the environment cannot be taken, or nullopt when it is unset,
// empty or well-formed.
std::optional<std::string> printer_faults_setting_error();

// The error number the current write attempt must fail with, or 0 when it may go ahead.
// Uses up one fault. A value that is not one throws ShopError 5 (illegal function call).
int take_injected_printer_fault();

// For tests: forgets the faults read so far; the next write reads SHOP_PRINTER_FAULTS again.
void reset_injected_printer_faults();

}  // namespace shop
