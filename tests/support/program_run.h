#pragma once
// Runs whole programs of the suite the way the shop would, but through the scripted console:
// keys from a script, screens into a dump, printer output into a file, a fixed clock. Used by
// the end-to-end tests.
#include <fcntl.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/console/screen_dump.h"

extern char** environ;

namespace shop::testing {

using shop::DumpedScreen;

inline std::string read_whole_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void write_whole_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The test's own environment less the suite's variables, so that nothing of an outer run
// leaks into a program started by a test.
inline std::map<std::string, std::string> environment_without_shop_variables() {
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    const std::string kv(*e);
    const auto eq = kv.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = kv.substr(0, eq);
    if (name.rfind("SHOP_", 0) == 0) continue;
    vars[name] = kv.substr(eq + 1);
  }
  return vars;
}

// An environment as a program is started with: "NAME=value" strings and a null-ended list of
// pointers to them.
class EnvironmentBlock {
 public:
  explicit EnvironmentBlock(const std::map<std::string, std::string>& vars) {
    for (const auto& [name, value] : vars) strings_.push_back(name + "=" + value);
    for (auto& s : strings_) pointers_.push_back(s.data());
    pointers_.push_back(nullptr);
  }
  char** get() { return pointers_.data(); }

 private:
  std::vector<std::string> strings_;
  std::vector<char*> pointers_;
};

// A scratch directory for one run, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "shop-e2e-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    path_ = ::mkdtemp(buf.data());
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct RunResult {
  int exit_status = -1;
  std::vector<DumpedScreen> screens;
  std::string printer;  // bytes sent to "LPT1:"
};

struct ProgramRun {
  std::string program;                      // name in build/bin
  std::string keys;                         // the key script
  std::filesystem::path work_dir;           // where the run's own files go (and the cwd)
  std::string settings_path;                // SHOP_SETTINGS, when not empty
  std::map<std::string, std::string> env;   // further variables (SHOP_TODAY, ...)
  bool with_attributes = false;

  RunResult run() const {
    namespace fs = std::filesystem;
    fs::path keys_file = work_dir / "keys.txt";
    fs::path screens_file = work_dir / "screens.txt";
    fs::path printer_file = work_dir / "printer.out";
    write_whole_file(keys_file, keys);
    fs::remove(screens_file);
    fs::remove(printer_file);

    std::map<std::string, std::string> vars = environment_without_shop_variables();
    vars["SHOP_KEYS"] = keys_file.string();
    vars["SHOP_SCREENS"] = screens_file.string();
    vars["SHOP_PRINTER"] = printer_file.string();
    vars["SHOP_BLOCK"] = (work_dir / "block.carrier").string();
    vars["SHOP_TODAY"] = "2026-12-31";
    vars["SHOP_NOW"] = "09:30:00";
    if (!settings_path.empty()) vars["SHOP_SETTINGS"] = settings_path;
    if (with_attributes) vars["SHOP_ATTRS"] = "1";
    for (const auto& [k, v] : env) vars[k] = v;

    EnvironmentBlock envp(vars);

    std::string path = program.find('/') != std::string::npos ? program : std::string(SHOP_BIN_DIR) + "/" + program;
    std::string argv0 = program.substr(program.rfind('/') + 1);
    std::vector<char*> argv = {argv0.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string log = (work_dir / "stderr.txt").string();
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    fs::path previous = fs::current_path();
    fs::current_path(work_dir);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.get());
    fs::current_path(previous);
    posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    if (rc != 0) return result;
    int status = 0;
    waitpid(pid, &status, 0);
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.screens = parse_screen_dump(read_whole_file(screens_file), with_attributes);
    if (fs::exists(printer_file)) result.printer = read_whole_file(printer_file);
    return result;
  }
};

// The index of the first screen at or after `from` that `program` showed with `text` on it,
// or -1.
inline int find_screen(const RunResult& r, const std::string& program, const std::string& text,
                       int from = 0) {
  for (std::size_t i = from; i < r.screens.size(); ++i) {
    if (r.screens[i].program == program && r.screens[i].text().find(text) != std::string::npos) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Every screen of a run as text, for failure messages.
inline std::string dump(const RunResult& r) {
  std::string all;
  for (const auto& s : r.screens) {
    all += "--- " + std::to_string(s.number) + " " + s.program + "\n" + s.text();
  }
  return all;
}

}  // namespace shop::testing
