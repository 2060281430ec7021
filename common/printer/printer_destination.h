#pragma once
// Where the output of "LPT1:" goes: a file the bytes are appended to, or a pipe into the
// system's print spooler, both through the runtime's Env. Chosen when it is opened:
//   1. the environment variable SHOP_PRINTER=<file>, when set and not empty;
//   2. else the setting the caller passes: "lp" or "lp:QUEUE" pipe into the spooler (`lp`,
//      or `lp -d QUEUE`, started directly, never through a shell, its own messages
//      discarded); any other text is the path of a file to append to;
//   3. else the file "LPT1.PRN" in the current directory.
// Failures throw ShopError with the suite's printer numbers:
//   68 device unavailable: the file or spooler cannot be opened or started (no such
//      directory, no such device, ENXIO, ENODEV, ...);
//   27 out of paper: ENOSPC, EDQUOT;
//   24 printer time-out: EAGAIN, ETIMEDOUT;
//   25 printer fault: EPIPE (the spooler went away), a spooler that ends with a failure, and
//      any other write error.
#include <cstddef>
#include <string>
#include <sys/types.h>

namespace shop {

class Env;

// The printer error number for a failed write with this errno value.
int printer_error_from_errno(int errno_value);

class PrinterDestination {
 public:
  PrinterDestination() = default;
  PrinterDestination(const PrinterDestination&) = delete;
  PrinterDestination& operator=(const PrinterDestination&) = delete;
  // Closes without reporting anything.
  ~PrinterDestination();

  bool is_open() const { return fd_ >= 0; }

  // Opens the destination for `setting` (see above). Throws ShopError 68 when it cannot.
  void open(const std::string& setting);

  // Writes some of the bytes (at least one) and returns how many went out. Throws ShopError
  // with the printer number when none could be written; when the spooler has gone away the
  // destination is closed first, so that the next open starts a new spooler.
  std::size_t write_some(const char* data, std::size_t size);

  // Closes; for the spooler waits for it to take the job. Throws ShopError 25 when the
  // spooler ends with a failure. Does nothing when not open.
  void close();

  // A text naming the destination, for error messages.
  const std::string& name() const { return name_; }

 private:
  void open_file(const std::string& path);
  void open_spooler(const std::string& queue);
  // Closes and returns whether the spooler (if any) ended well.
  bool close_quietly();

  Env* env_ = nullptr;  // the Env it was opened through (runtime/env.h)
  int fd_ = -1;
  pid_t spooler_ = -1;
  std::string name_;
};

}  // namespace shop
