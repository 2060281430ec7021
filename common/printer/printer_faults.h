#pragma once
// Test hook for printer faults, so that end-to-end tests can bring up a program's printer
// prompt without a real printer going wrong:
//
//   SHOP_PRINTER_FAULTS=<number>:<count>     for example "25:1" or "27:3"
//
// makes the next <count> printer writes of the process fail with error <number> before any
// byte goes out. A write that is retried counts again, so "25:1" answered with a retry
// prints once. The variable is read (through env()) at the first printer write of the
// program; a program started by hand-over reads it afresh, and so does a fresh runtime.
namespace shop {

// The faults read so far (one per runtime, runtime.h).
struct PrinterFaultState {
  bool loaded = false;
  int number = 0;
  int remaining = 0;
};

// The error number the current write attempt must fail with, or 0 when it may go ahead.
// Uses up one fault. A malformed value throws ShopError 5 (illegal function call).
int take_injected_printer_fault();

// For tests: forgets the faults read so far; the next write reads SHOP_PRINTER_FAULTS again.
void reset_injected_printer_faults();

}  // namespace shop
