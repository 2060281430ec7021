#pragma once
// Runs a program of the suite on a real terminal, as the shop would: a pseudo-terminal of 80x25
// whose other end the test holds. What the program draws is read back as the bytes the terminal
// receives; keys are typed as the bytes a terminal sends, in bursts as a quick typist or a
// remote link delivers them. For what only a terminal shows: keys typed ahead, letter case, the
// colours the terminal is left in, signals.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace shop::testing {

class TerminalRun {
 public:
  // Starts build/bin/<program> in `work_dir` with the environment of the test (less the suite's
  // own variables and any fixed screen size), TERM=xterm and `env` on top.
  TerminalRun(const std::string& program, const std::filesystem::path& work_dir,
              const std::map<std::string, std::string>& env) {
    std::map<std::string, std::string> vars = environment_without_shop_variables();
    vars.erase("LINES");  // the terminal's own size counts
    vars.erase("COLUMNS");
    vars["TERM"] = "xterm";
    vars["SHOP_TODAY"] = "2026-12-31";
    vars["SHOP_NOW"] = "09:30:00";
    for (const auto& [name, value] : env) vars[name] = value;
    EnvironmentBlock envp(vars);
    std::string path = std::string(SHOP_BIN_DIR) + "/" + program;
    std::string dir = work_dir.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), nullptr};

    struct winsize size {};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (::chdir(dir.c_str()) != 0) ::_exit(127);
      ::execve(path.c_str(), argv.data(), envp.get());
      ::_exit(127);
    }
  }

  ~TerminalRun() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  TerminalRun(const TerminalRun&) = delete;
  TerminalRun& operator=(const TerminalRun&) = delete;

  bool started() const { return pid_ > 0 && master_ >= 0; }
  pid_t pid() const { return pid_; }

  // Everything the terminal has received so far.
  const std::string& output() const { return output_; }

  // Reads until `text` appears in what was received after `from` (a position in output());
  // false when it has not come within the time. On success, `from` moves past the text.
  bool wait_for(const std::string& text, std::size_t& from,
                std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      const auto found = output_.find(text, from);
      if (found != std::string::npos) {
        from = found + text.size();
        return true;
      }
      if (!read_some(deadline)) return false;
    }
  }

  // Sends the bytes as one write: they arrive together, as a burst.
  void type(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }

  // Reads until the program has ended and closed the terminal, then returns its exit status,
  // or 128 + the signal that ended it; -1 when it has not ended within the time.
  int wait_for_end(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (read_some(deadline)) {
    }
    for (;;) {
      int status = 0;
      const pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (std::chrono::steady_clock::now() > deadline) return -1;
      ::usleep(10'000);
    }
  }

 private:
  // Reads what is there, waiting until the deadline; false at the deadline or once the program
  // has closed its end.
  bool read_some(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    struct pollfd input {master_, POLLIN, 0};
    if (::poll(&input, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  std::string output_;
};

}  // namespace shop::testing
