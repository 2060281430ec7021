#pragma once
// A second program that holds a record file open: the hold_record_file tool, started with its
// standard input and output on pipes. It opens the file as soon as it starts and keeps it open
// until finish() (or the end of the object) lets it go.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

extern char** environ;

namespace shop::testing {

class RecordFileHolder {
 public:
  // kind: update, shared_read, shared_update, sort_first_pass, sort_exclusive or output.
  RecordFileHolder(const std::string& file, const std::string& kind,
                   const std::string& record_length = "16") {
    int to_child[2];
    int from_child[2];
    if (::pipe2(to_child, O_CLOEXEC) != 0 || ::pipe2(from_child, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "pipe failed";
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    const std::string tool = std::string(SHOP_TEST_TOOLS_DIR) + "/hold_record_file";
    char* argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>(file.c_str()),
                    const_cast<char*>(kind.c_str()), const_cast<char*>(record_length.c_str()),
                    nullptr};
    if (::posix_spawn(&pid_, tool.c_str(), &actions, nullptr, argv, environ) != 0) {
      ADD_FAILURE() << "cannot start " << tool;
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_child[0]);
    ::close(from_child[1]);
    stdin_ = to_child[1];
    stdout_ = from_child[0];
  }
  ~RecordFileHolder() { finish(); }
  RecordFileHolder(const RecordFileHolder&) = delete;
  RecordFileHolder& operator=(const RecordFileHolder&) = delete;

  // The tool's first line: "ready", or "error N: ..." when its open failed.
  std::string first_line() {
    std::string line;
    char c;
    while (::read(stdout_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  // Lets the tool go and returns its exit status.
  int finish() {
    if (stdin_ != -1) ::close(stdin_);
    if (stdout_ != -1) ::close(stdout_);
    stdin_ = stdout_ = -1;
    if (pid_ == -1) return exit_status_;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exit_status_;
  }

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
  int stdout_ = -1;
  int exit_status_ = -1;
};

}  // namespace shop::testing
