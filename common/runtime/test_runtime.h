#pragma once
// The test runtime: a fresh Runtime over a TestEnv, installed as the current runtime for the
// life of the object. A test runs screens, reports and whole programs in its own process as they
// run in theirs, and nothing a test before it left behind (the console, the block, the printer,
// the window kit, the file handles, the current step and program, the trap, the clock) carries
// over.
//
//   TestRuntime rt;
//   rt.hand_over_block(block);             // the block the program receives at its start
//   rt.set_keys("8{ENTER}{ESC}");          // the key script, as SHOP_KEYS gives it
//   rt.inject_disk_fault({"PASSB.EST", FileOperation::kWrite, err::kDiskFull});
//   ProgramOutcome out = rt.run([] { haskiro::run(); });
//   EXPECT_TRUE(out.handed_over_to("KALUMER"));
//   EXPECT_NE(find(rt.screens(), "ERROR 61"), ...);
//
// The TestEnv works on the real file system, in a scratch directory that the test runtime makes
// and removes (dir()), and keeps what goes to stderr (error_output()) and its variables to
// itself: it starts with SHOP_KEYS, SHOP_SCREENS, SHOP_PRINTER and SHOP_BLOCK naming files in the
// scratch directory and the clock at 2026-12-31 09:30:00 (SHOP_TODAY, SHOP_NOW), as the
// end-to-end tests run programs. Where the
// program would be replaced by the next one or end, it throws ProgramHandedOver or ProgramEnded
// instead, which run() turns into its outcome.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/screen_dump.h"
#include "common/runtime/env.h"
#include "common/runtime/runtime.h"

namespace shop {

// Thrown where the program would hand over or end. Derived from nothing, so that no error trap
// takes it for a failure of the program.
struct ProgramHandedOver {
  std::string program;
};
struct ProgramEnded {
  int status = 0;
};

// kOpenReadWrite: only an open that asks to read and write, as a file that may only be written
// refuses it (which root, whom the permissions let through, never sees).
enum class FileOperation { kOpen, kOpenReadWrite, kRead, kWrite };

// A disk failure the test env makes happen: operations of the kind on files of that name (the
// last component, in any letter case; "*" is every file) fail with the error number, as the
// system would report it (57 device I/O error, 61 disk full, 71 disk not ready; also 53, 67,
// 68, 70, 76).
struct DiskFault {
  std::string file_name;
  FileOperation operation = FileOperation::kWrite;
  int error_number = 0;
  int count = 1;  // how many such operations fail
  int after = 0;  // how many succeed before the first fails
};

class TestEnv : public PosixEnv {
 public:
  explicit TestEnv(std::string scratch_dir);

  std::optional<std::string> variable(const std::string& name) const override;
  void set_variable(const std::string& name, const std::string& value) override;
  void unset_variable(const std::string& name) { variables_.erase(name); }

  // What went to standard error, kept instead.
  void write_error_output(std::string_view text) override { error_output_.append(text); }
  const std::string& error_output() const { return error_output_; }

  int open_file(const std::string& path, int flags, mode_t mode) override;
  int close_file(int fd) override;
  ssize_t read_at(int fd, void* into, std::size_t size, off_t offset) override;
  ssize_t write_at(int fd, const void* bytes, std::size_t size, off_t offset) override;

  std::string running_program_directory() override { return scratch_dir_; }
  bool program_exists(const std::string& path) override;
  void start_program(const std::string& path, const std::string& name) override;

  void inject(DiskFault fault) { faults_.push_back(std::move(fault)); }
  // A program that a hand-over then finds missing.
  void mark_missing(const std::string& program) { missing_.insert(program); }

 protected:
  void exit_process(int status) override;
  void exit_process_now(int status) override;

 private:
  // True (errno set) when this operation on this file is to fail.
  bool fails(FileOperation operation, const std::string& path);

  std::string scratch_dir_;
  std::map<std::string, std::string> variables_;
  std::map<int, std::string> open_paths_;  // descriptor -> path, for the faults
  std::vector<DiskFault> faults_;
  std::set<std::string> missing_;
  std::string error_output_;
};

// What a run came to.
struct ProgramOutcome {
  enum class End { kReturned, kHandedOver, kEnded };
  End end = End::kReturned;
  std::string target;  // the program handed over to
  int status = 0;      // the exit status of an end

  bool handed_over_to(std::string_view program) const {
    return end == End::kHandedOver && target == program;
  }
  bool ended_with(int exit_status) const { return end == End::kEnded && status == exit_status; }
};

class TestRuntime {
 public:
  TestRuntime();
  // Closes the files opened through its env, puts the runtime before it back and removes the
  // scratch directory.
  ~TestRuntime();
  TestRuntime(const TestRuntime&) = delete;
  TestRuntime& operator=(const TestRuntime&) = delete;

  Runtime& runtime() { return runtime_; }
  TestEnv& env() { return env_; }

  // The scratch directory, ending in "/", and a file in it.
  const std::string& dir() const { return dir_; }
  std::string file(std::string_view name) const { return dir_ + std::string(name); }

  // The key script from now on (a fresh scripted console; screens are numbered on).
  void set_keys(const std::string& script);
  // The block the program finds at its start (load_block_at_start), as a hand-over brings it.
  void hand_over_block(const CommonBlock& block);
  // The shop's settings file, for a program started as if from the shell.
  void use_settings(const std::string& text);
  void inject_disk_fault(DiskFault fault) { env_.inject(std::move(fault)); }

  // Runs the code until it returns, hands over or ends the program.
  ProgramOutcome run(const std::function<void()>& program);

  // The screens written to SHOP_SCREENS so far, and the bytes sent to "LPT1:".
  std::vector<DumpedScreen> screens() const;
  std::string printed() const;

 private:
  std::string dir_;
  TestEnv env_;
  Runtime runtime_;
  RuntimeInstallation installation_;
};

// The index of the first screen at or after `from` with the text on it, or -1.
int find_screen(const std::vector<DumpedScreen>& screens, std::string_view text, int from = 0);

}  // namespace shop
