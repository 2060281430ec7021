#pragma once
// The runtime's one contact with the world outside the program: the environment variables of
// the test contract, the keyboard and screen, files and their sharing marks, the printer's
// spooler, the clock, and the hand-over to the next program or the end of this one. Nothing in
// common/ outside runtime/ (and the terminal back end behind open_console) calls the system for
// these; everything asks env().
//
// PosixEnv is the real one. TestEnv (test_runtime.h) runs on the real file system in a scratch
// directory but keeps its variables to itself, catches a hand-over or an end in the test
// process, and can make chosen record-file operations fail with a disk error.
//
// The file calls keep the system's shape: a result of -1 (or a negative count) leaves the
// reason in errno, which the callers turn into the suite's error numbers.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shop {

class ConsoleBackend;

// The local date and time of day as the system clock gives them.
struct SystemTime {
  int year = 0, month = 0, day = 0;  // four-digit year, 1-12, 1-31
  int seconds_since_midnight = 0;    // 0 to 86399
};

// A spooler started to take printer output on its standard input.
struct SpoolerProcess {
  int input_fd = -1;  // -1: it could not be started (errno says why)
  pid_t pid = -1;
};

class Env {
 public:
  virtual ~Env() = default;

  // Environment variables (SHOP_KEYS, SHOP_SCREENS, SHOP_PRINTER, SHOP_TODAY, ... and those a
  // hand-over passes on). nullopt when unset.
  virtual std::optional<std::string> variable(const std::string& name) const = 0;
  virtual void set_variable(const std::string& name, const std::string& value) = 0;

  // The keyboard and screen: the scripted back end when SHOP_KEYS is set, else the terminal.
  virtual std::unique_ptr<ConsoleBackend> open_console() = 0;
  // Standard error, for what cannot be shown on the screen (no shop to work on, a settings file
  // in error). The bytes go out as given; report_on_stderr below escapes a message first.
  virtual void write_error_output(std::string_view text) = 0;

  // Files, as the system calls of the same names.
  virtual int open_file(const std::string& path, int flags, mode_t mode) = 0;
  virtual int close_file(int fd) = 0;
  virtual ssize_t read_at(int fd, void* into, std::size_t size, off_t offset) = 0;
  virtual ssize_t write_at(int fd, const void* bytes, std::size_t size, off_t offset) = 0;
  // Writes at the file's end (or into a pipe); a pipe whose reader has gone gives EPIPE rather
  // than a signal that would end the program.
  virtual ssize_t append(int fd, const void* bytes, std::size_t size) = 0;
  virtual int sync_file(int fd) = 0;
  virtual int file_status(int fd, struct stat& status) = 0;
  virtual int file_flags(int fd) = 0;  // fcntl(F_GETFL)
  virtual int truncate_file(int fd, off_t length) = 0;
  virtual int change_mode(int fd, mode_t mode) = 0;  // fchmod
  // fcntl with F_OFD_SETLK or F_OFD_GETLK: the sharing marks (records/sharing.h).
  virtual int lock_range(int fd, int command, struct flock& lock) = 0;
  // stat, or lstat when follow_links is false.
  virtual int path_status(const std::string& path, struct stat& status, bool follow_links) = 0;
  virtual int remove_file(const std::string& path) = 0;
  virtual int rename_file(const std::string& from, const std::string& to) = 0;
  virtual int remove_directory(const std::string& path) = 0;
  // mkdtemp: the template's XXXXXX are replaced by the name made.
  virtual int make_temporary_directory(std::string& path_template) = 0;
  // The names in a directory ("" is the current one), or nullopt when it cannot be read.
  virtual std::optional<std::vector<std::string>> directory_entries(const std::string& directory) = 0;

  // The printer spooler: the command started directly (no shell), its messages discarded.
  virtual SpoolerProcess start_spooler(const std::vector<std::string>& command) = 0;
  // Waits for the spooler after its input was closed; true when it ended well.
  virtual bool finish_spooler(pid_t pid) = 0;

  // The clock, and a real wait (the clock module decides when a pause takes real time).
  virtual SystemTime system_time() = 0;
  virtual void sleep(double seconds) = 0;

  // The program's directory, ending in "/" (the default program_path).
  virtual std::string running_program_directory() = 0;
  // True when path is a program a hand-over can start.
  virtual bool program_exists(const std::string& path) = 0;
  // Replaces the process by the program at path (argv[0] = name), with the variables set so
  // far. Returns only when that fails, with errno set; the caller reports it.
  virtual void start_program(const std::string& path, const std::string& name) = 0;
  // Ends the process with the status (exit handlers run).
  [[noreturn]] void end_process(int status);
  // Ends the process at once, after a failed start of the next program.
  [[noreturn]] void end_process_now(int status);

 protected:
  // What the two ends do; neither may return (the test env throws instead).
  virtual void exit_process(int status) = 0;
  virtual void exit_process_now(int status) = 0;
};

// The real one, over the process's environment and the system's calls. Made before the first
// file is touched, it sets the signal of a file-size limit (SIGXFSZ) to be ignored: a write past
// the limit then fails with EFBIG, which counts as a full disk (61), instead of ending the
// program on the spot with its temporary files left behind.
class PosixEnv : public Env {
 public:
  PosixEnv();
  std::optional<std::string> variable(const std::string& name) const override;
  void set_variable(const std::string& name, const std::string& value) override;
  std::unique_ptr<ConsoleBackend> open_console() override;
  void write_error_output(std::string_view text) override;
  int open_file(const std::string& path, int flags, mode_t mode) override;
  int close_file(int fd) override;
  ssize_t read_at(int fd, void* into, std::size_t size, off_t offset) override;
  ssize_t write_at(int fd, const void* bytes, std::size_t size, off_t offset) override;
  ssize_t append(int fd, const void* bytes, std::size_t size) override;
  int sync_file(int fd) override;
  int file_status(int fd, struct stat& status) override;
  int file_flags(int fd) override;
  int truncate_file(int fd, off_t length) override;
  int change_mode(int fd, mode_t mode) override;
  int lock_range(int fd, int command, struct flock& lock) override;
  int path_status(const std::string& path, struct stat& status, bool follow_links) override;
  int remove_file(const std::string& path) override;
  int rename_file(const std::string& from, const std::string& to) override;
  int remove_directory(const std::string& path) override;
  int make_temporary_directory(std::string& path_template) override;
  std::optional<std::vector<std::string>> directory_entries(const std::string& directory) override;
  SpoolerProcess start_spooler(const std::vector<std::string>& command) override;
  bool finish_spooler(pid_t pid) override;
  SystemTime system_time() override;
  void sleep(double seconds) override;
  std::string running_program_directory() override;
  bool program_exists(const std::string& path) override;
  void start_program(const std::string& path, const std::string& name) override;

 protected:
  void exit_process(int status) override;
  void exit_process_now(int status) override;
};

// The process's real Env.
PosixEnv& posix_env();

// The Env of the current runtime (runtime.h).
Env& env();

// Reads a whole file through the current Env; nullopt when it cannot be read.
std::optional<std::string> read_whole_file(const std::string& path);

// One line to standard error through the current Env: the message with its control bytes shown
// escaped (format/shown_text.h), so that nothing in it acts on the terminal, and a line end.
void report_on_stderr(std::string_view message);

}  // namespace shop
