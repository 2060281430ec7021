#include "common/printer/printer_destination.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "common/error/shop_error.h"

namespace shop {

namespace {

constexpr const char* kDefaultFile = "LPT1.PRN";

[[noreturn]] void unavailable(const std::string& name, int errno_value) {
  throw ShopError(err::kDeviceUnavailable,
                  "printer " + name + " cannot be opened: " + std::strerror(errno_value));
}

// Writes to a pipe with SIGPIPE held back, so that a spooler that has gone away gives EPIPE
// here instead of ending the program. A SIGPIPE raised by this write is taken off again.
ssize_t write_without_sigpipe(int fd, const char* data, std::size_t size) {
  sigset_t pipe_signal, old_mask;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  const bool already_pending = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &old_mask);
  const ssize_t written = ::write(fd, data, size);
  const int write_errno = errno;
  if (written < 0 && write_errno == EPIPE && !already_pending) {
    const timespec no_wait{0, 0};
    sigtimedwait(&pipe_signal, nullptr, &no_wait);
  }
  pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  errno = write_errno;
  return written;
}

}  // namespace

int printer_error_from_errno(int errno_value) {
  switch (errno_value) {
    case ENOSPC:
    case EDQUOT: return err::kOutOfPaper;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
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
  const char* forced = std::getenv("SHOP_PRINTER");
  if (forced && *forced) {
    open_file(forced);
  } else if (setting == "lp") {
    open_spooler("");
  } else if (setting.rfind("lp:", 0) == 0) {
    open_spooler(setting.substr(3));
  } else {
    open_file(setting.empty() ? kDefaultFile : setting);
  }
}

void PrinterDestination::open_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) unavailable(path, errno);
  fd_ = fd;
  name_ = path;
}

void PrinterDestination::open_spooler(const std::string& queue) {
  const std::string name = queue.empty() ? "lp" : "lp -d " + queue;
  std::vector<std::string> args{"lp"};
  if (!queue.empty()) args.insert(args.end(), {"-d", queue});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // data: our output into the spooler's input. report: carries the errno of a failed exec
  // back to us; it closes unread when the exec succeeds.
  int data[2], report[2];
  if (pipe2(data, O_CLOEXEC) != 0) unavailable(name, errno);
  if (pipe2(report, O_CLOEXEC) != 0) {
    const int e = errno;
    ::close(data[0]);
    ::close(data[1]);
    unavailable(name, e);
  }
  const pid_t child = fork();
  if (child < 0) {
    const int e = errno;
    for (int fd : {data[0], data[1], report[0], report[1]}) ::close(fd);
    unavailable(name, e);
  }
  if (child == 0) {
    // Only async-signal-safe calls from here on.
    dup2(data[0], STDIN_FILENO);
    const int null_fd = ::open("/dev/null", O_WRONLY);
    if (null_fd >= 0) {
      dup2(null_fd, STDOUT_FILENO);
      dup2(null_fd, STDERR_FILENO);
    }
    execvp(argv[0], argv.data());
    const int e = errno;
    [[maybe_unused]] ssize_t ignored = ::write(report[1], &e, sizeof e);
    _exit(127);
  }
  ::close(data[0]);
  ::close(report[1]);
  int exec_errno = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &exec_errno, sizeof exec_errno);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got > 0) {
    ::close(data[1]);
    waitpid(child, nullptr, 0);
    unavailable(name, exec_errno);
  }
  fd_ = data[1];
  spooler_ = child;
  name_ = name;
}

std::size_t PrinterDestination::write_some(const char* data, std::size_t size) {
  for (;;) {
    const ssize_t written =
        spooler_ > 0 ? write_without_sigpipe(fd_, data, size) : ::write(fd_, data, size);
    if (written > 0) return static_cast<std::size_t>(written);
    if (written < 0 && errno == EINTR) continue;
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
  if (fd_ >= 0) ::close(fd_);
  if (spooler_ > 0) {
    int status = 0;
    pid_t done;
    do {
      done = waitpid(spooler_, &status, 0);
    } while (done < 0 && errno == EINTR);
    ok = done == spooler_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  fd_ = -1;
  spooler_ = -1;
  return ok;
}

}  // namespace shop
