/*
 * Opens a file or a print spooler, passes bytes to it through one descriptor and turns errno
 * values into the suite's printer errors. The Env found at opening is kept, so that writing and
 * closing go through the same one. A descriptor of -1 means closed and a process id of -1 means no
 * spooler. Both close and the destructor rely on close_quietly, which restores these values, so
 * closing again does nothing.
 */
#include "common/printer/printer_destination.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/error/shop_error.h"
#include "common/runtime/env.h"

namespace shop {

namespace {

constexpr const char* kDefaultFile = "LPT1.PRN";

[[noreturn]] void unavailable(const std::string& name, int errno_value) {
  throw ShopError(err::kDeviceUnavailable,
                  "printer " + name + " cannot be opened: " + std::strerror(errno_value));
}

}  // namespace

int printer_error_from_errno(int errno_value) {
  switch (errno_value) {
    case ENOSPC:
    case EDQUOT: return err::kOutOfPaper;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    // Compiled only where the two values differ, since a duplicate case label is an error.
    case EWOULDBLOCK:
#endif
    case ETIMEDOUT: return err::kPrinterTimeout;
    case ENXIO:
    case ENODEV:
    case ENOENT: return err::kDeviceUnavailable;
    default: return err::kPrinterFault;
  }
}

PrinterDestination::~PrinterDestination() { close_quietly(); }

void PrinterDestination::open(const std::string& setting) {
  if (is_open()) return;
  env_ = &env();
  const std::string forced = env_->variable("SHOP_PRINTER").value_or("");
  if (!forced.empty()) {
    open_file(forced);
  } else if (setting == "lp") {
    open_spooler("");
  } else if (setting.rfind("lp:", 0) == 0) {
    // Skips the three characters of the prefix: "lp:OFFICE" gives the queue "OFFICE", while "lp:"
    // gives an empty name and so runs plain lp.
    open_spooler(setting.substr(3));
  } else {
    open_file(setting.empty() ? kDefaultFile : setting);
  }
}

void PrinterDestination::open_file(const std::string& path) {
  // Appending keeps what was printed earlier when the file is opened again after a close;
  // close-on-exec keeps the descriptor from programs started later.
  const int fd = env_->open_file(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) unavailable(path, errno);
  fd_ = fd;
  name_ = path;
}

void PrinterDestination::open_spooler(const std::string& queue) {
  const std::string name = queue.empty() ? "lp" : "lp -d " + queue;
  std::vector<std::string> command{"lp"};
  if (!queue.empty()) command.insert(command.end(), {"-d", queue});
  const SpoolerProcess spooler = env_->start_spooler(command);
  if (spooler.input_fd < 0) unavailable(name, errno);
  fd_ = spooler.input_fd;
  spooler_ = spooler.pid;
  name_ = name;
}

std::size_t PrinterDestination::write_some(const char* data, std::size_t size) {
  for (;;) {
    const ssize_t written = env_->append(fd_, data, size);
    if (written > 0) return static_cast<std::size_t>(written);
    if (written < 0 && errno == EINTR) continue;
    // A write that returns 0 sets no errno, so it is given EIO, which becomes a printer fault
    // instead of an endless loop.
    const int e = written == 0 ? EIO : errno;
    const int number = printer_error_from_errno(e);
    const std::string message = "printer " + name_ + ": " + std::strerror(e);
    if (e == EPIPE) close_quietly();
    throw ShopError(number, message);
  }
}

void PrinterDestination::close() {
  const std::string name = name_;
  if (!close_quietly()) {
    throw ShopError(err::kPrinterFault, "printer " + name + ": the spooler failed");
  }
}

bool PrinterDestination::close_quietly() {
  bool ok = true;
  // The pipe is closed before the wait, because the spooler sees the end of its input only then;
  // waiting first could block both sides.
  if (fd_ >= 0) env_->close_file(fd_);
  if (spooler_ > 0) ok = env_->finish_spooler(spooler_);
  fd_ = -1;
  spooler_ = -1;
  return ok;
}

}  // namespace shop
