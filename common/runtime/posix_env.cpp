// The real Env: the process's environment variables and the system's calls.
#include <dirent.h>
#include <pthread.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "common/console/scripted_backend.h"
#include "common/console/terminal_backend.h"
#include "common/format/shown_text.h"
#include "common/runtime/env.h"

namespace shop {

namespace {

// Writes with SIGPIPE held back, so that a reader that has gone away (the spooler) gives EPIPE
// here instead of ending the program. A SIGPIPE raised by this write is taken off again.
ssize_t write_without_sigpipe(int fd, const void* data, std::size_t size) {
  sigset_t pipe_signal, old_mask;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  // A SIGPIPE already waiting before this write is not ours to remove, so it is noted first and
  // left pending.
  const bool already_pending = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &old_mask);
  const ssize_t written = ::write(fd, data, size);
  const int write_errno = errno;
  if (written < 0 && write_errno == EPIPE && !already_pending) {
    const timespec no_wait{0, 0};
    // While blocked, the signal from the failed write stays pending. It is taken off with a zero
    // timeout before the old mask returns, or unblocking would deliver it.
    sigtimedwait(&pipe_signal, nullptr, &no_wait);
  }
  pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  // The signal calls may have changed errno, and callers read the reason of the write from it.
  errno = write_errno;
  return written;
}

}  // namespace

PosixEnv::PosixEnv() { std::signal(SIGXFSZ, SIG_IGN); }

std::optional<std::string> PosixEnv::variable(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

void PosixEnv::set_variable(const std::string& name, const std::string& value) {
  ::setenv(name.c_str(), value.c_str(), 1);
}

std::unique_ptr<ConsoleBackend> PosixEnv::open_console() {
  // Only whether the variable is set counts here, not what it holds.
  if (variable(kEnvKeys)) return make_scripted_backend(*this);
  return make_terminal_backend();
}

void PosixEnv::write_error_output(std::string_view text) {
  std::fflush(stderr);  // anything written through stdio before comes first
  while (!text.empty()) {
    const ssize_t n = write_without_sigpipe(STDERR_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nowhere left to say it
    // A write may take only part of the text: if 3 of 10 bytes go out, the loop goes on with the
    // last 7.
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

int PosixEnv::open_file(const std::string& path, int flags, mode_t mode) {
  return ::open(path.c_str(), flags, mode);
}

int PosixEnv::close_file(int fd) { return ::close(fd); }

ssize_t PosixEnv::read_at(int fd, void* into, std::size_t size, off_t offset) {
  return ::pread(fd, into, size, offset);
}

ssize_t PosixEnv::write_at(int fd, const void* bytes, std::size_t size, off_t offset) {
  return ::pwrite(fd, bytes, size, offset);
}

ssize_t PosixEnv::append(int fd, const void* bytes, std::size_t size) {
  return write_without_sigpipe(fd, bytes, size);
}

int PosixEnv::sync_file(int fd) { return ::fsync(fd); }

int PosixEnv::file_status(int fd, struct stat& status) { return ::fstat(fd, &status); }

int PosixEnv::file_flags(int fd) { return ::fcntl(fd, F_GETFL); }

int PosixEnv::truncate_file(int fd, off_t length) { return ::ftruncate(fd, length); }

int PosixEnv::change_mode(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int PosixEnv::lock_range(int fd, int command, struct flock& lock) {
  return ::fcntl(fd, command, &lock);
}

int PosixEnv::path_status(const std::string& path, struct stat& status, bool follow_links) {
  return follow_links ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
}

int PosixEnv::remove_file(const std::string& path) { return ::unlink(path.c_str()); }

int PosixEnv::rename_file(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str());
}

int PosixEnv::remove_directory(const std::string& path) { return ::rmdir(path.c_str()); }

int PosixEnv::make_temporary_directory(std::string& path_template) {
  // mkdtemp writes the made name over its argument, so it works on a terminated copy; the caller's
  // template changes only on success.
  std::vector<char> buffer(path_template.begin(), path_template.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data())) return -1;
  path_template = buffer.data();
  return 0;
}

std::optional<std::vector<std::string>> PosixEnv::directory_entries(const std::string& directory) {
  // opendir does not accept an empty path, so the current directory is named explicitly. The
  // result keeps the system's order and includes the entries "." and "..".
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

SpoolerProcess PosixEnv::start_spooler(const std::vector<std::string>& command) {
  // exec wants writable character pointers. argv points into these copies, so args must not change
  // once the pointers are taken. The command needs at least one entry, since argv[0] names the
  // program to run.
  std::vector<std::string> args = command;
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // data: our output into the spooler's input. report: carries the errno of a failed exec
  // back to us; it closes unread when the exec succeeds.
  int data[2], report[2];
  // Close-on-exec keeps the spooler from inheriting our writing end; holding that itself, it would
  // never see the end of its input.
  if (pipe2(data, O_CLOEXEC) != 0) return {};
  if (pipe2(report, O_CLOEXEC) != 0) {
    // close may change errno, so the reason of the failed pipe is put back after the clean-up.
    const int e = errno;
    ::close(data[0]);
    ::close(data[1]);
    errno = e;
    return {};
  }
  const pid_t child = fork();
  if (child < 0) {
    const int e = errno;
    for (int fd : {data[0], data[1], report[0], report[1]}) ::close(fd);
    errno = e;
    return {};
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
    // _exit leaves out the exit handlers and the stdio buffers copied from the parent, which would
    // otherwise run or be written twice.
    _exit(127);
  }
  ::close(data[0]);
  ::close(report[1]);
  // A successful exec closes the child's writing end, so the read gives 0; a failed one delivers
  // its errno, so the read gives more than 0. Our own copy of that end had to be closed first, or
  // the read would wait forever after a success.
  int exec_errno = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &exec_errno, sizeof exec_errno);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got > 0) {
    ::close(data[1]);
    // Collects the child that could not exec, so it does not remain as a zombie.
    waitpid(child, nullptr, 0);
    errno = exec_errno;
    return {};
  }
  // The caller now owns the writing end and must later pass the pid to finish_spooler.
  return {data[1], child};
}

// Closing the input must come before this call: a spooler that reads to the end of its input would
// otherwise keep waiting while we wait for it. A nonzero exit status, an end by a signal and a
// failed wait all give false.
bool PosixEnv::finish_spooler(pid_t pid) {
  int status = 0;
  pid_t done;
  do {
    done = waitpid(pid, &status, 0);
  } while (done < 0 && errno == EINTR);
  return done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The tm fields count years from 1900 and months from 0, so 126 and 0 become 2026 and 1. A time of
// 23:59:60 gives 82800 + 3540 + 59 = 86399.
SystemTime PosixEnv::system_time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A leap second (60) is held at 59 so the time of day stays within the day.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59)};
}

void PosixEnv::sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string PosixEnv::running_program_directory() {
  char buf[4096];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  const std::string path(buf, static_cast<std::size_t>(n));
  const std::size_t slash = path.rfind('/');
  // The slash is kept: "/opt/shop/menu" gives "/opt/shop/".
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

bool PosixEnv::program_exists(const std::string& path) {
  struct stat info {};
  // Directories can carry the execute permission too, so the regular-file test is needed beside
  // access. stat follows links, so a link to a program counts.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

void PosixEnv::start_program(const std::string& path, const std::string& name) {
  // A successful exec discards this process's memory, and with it any stdio output not yet
  // flushed.
  std::fflush(nullptr);
  std::string argv0 = name;
  char* argv[] = {argv0.data(), nullptr};
  ::execv(path.c_str(), argv);
}

void Env::end_process(int status) {
  exit_process(status);
  // Keeps the noreturn promise should an override return; one that throws leaves before this line.
  std::abort();  // an Env's end does not come back
}

void Env::end_process_now(int status) {
  exit_process_now(status);
  std::abort();
}

void PosixEnv::exit_process(int status) {
  std::fflush(nullptr);
  std::exit(status);
}

// Unlike exit_process, this runs no exit handlers and does not flush stdio itself.
void PosixEnv::exit_process_now(int status) { std::_Exit(status); }

PosixEnv& posix_env() {
  static PosixEnv* the_env = new PosixEnv;  // never destroyed: exit handlers may still use it
  return *the_env;
}

std::optional<std::string> read_whole_file(const std::string& path) {
  Env& files = env();
  const int fd = files.open_file(path, O_RDONLY | O_CLOEXEC, 0);
  if (fd == -1) return std::nullopt;
  std::string text;
  char block[64 * 1024];
  for (off_t offset = 0;;) {
    // Reads on until a read gives 0: a file of 100000 bytes comes as 65536, then 34464, then 0. An
    // empty file gives an empty string, not nullopt. An interrupted read is repeated at the same
    // offset.
    const ssize_t n = files.read_at(fd, block, sizeof block, offset);
    if (n == -1 && errno == EINTR) continue;
    if (n <= 0) {
      // Kept across the close, which may change errno, so the caller sees why the read failed.
      const int e = errno;
      files.close_file(fd);
      if (n < 0) {
        errno = e;
        return std::nullopt;
      }
      return text;
    }
    text.append(block, static_cast<std::size_t>(n));
    offset += n;
  }
}

void report_on_stderr(std::string_view message) {
  env().write_error_output(shown_on_terminal(message) + "\n");
}

}  // namespace shop
