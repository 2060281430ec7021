#include "common/frame/hand_over.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/block/carrier.h"
#include "common/block/common_block.h"
#include "common/clock/clock.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/error/shop_error.h"
#include "common/frame/program_end.h"
#include "common/printer/printer.h"
#include "common/records/record_file.h"
#include "common/signals/ending_signals.h"

namespace shop {

namespace {

// Marks a carrier that the first program of the chain made itself, so the end of the chain
// removes it again.
constexpr const char* kEnvBlockOwned = "SHOP_BLOCK_OWNED";

[[noreturn]] void refuse(const std::string& message) {
  Screen& screen = console().screen();
  screen.print_at(24, 1, std::string(80, ' '));
  screen.print_at(24, 1, message.substr(0, 79));
  console().show();
  // Long enough to read on a terminal; no time at all under a key script.
  pause_seconds(3);
  end_program(4);
}

// The private carrier's file, the file it is written through, and its folder, kept where a
// signal handler can reach them without allocating.
constexpr std::size_t kLongestPath = 4096;
char g_owned_file[kLongestPath];
char g_owned_new_file[kLongestPath];
char g_owned_dir[kLongestPath];

void remove_owned_carrier_on_signal() {
  ::unlink(g_owned_new_file);
  ::unlink(g_owned_file);
  ::rmdir(g_owned_dir);
}

bool copy_path(char (&to)[kLongestPath], const std::string& from) {
  if (from.size() >= kLongestPath) return false;
  std::memcpy(to, from.c_str(), from.size() + 1);
  return true;
}

}  // namespace

void guard_owned_carrier() {
  const char* owned = std::getenv(kEnvBlockOwned);
  const char* path = std::getenv(kEnvBlock);
  if (!owned || std::strcmp(owned, "1") != 0 || !path || !*path) return;
  const std::string file(path);
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos) return;
  if (copy_path(g_owned_file, file) && copy_path(g_owned_new_file, file + ".new") &&
      copy_path(g_owned_dir, file.substr(0, slash))) {
    on_ending_signal(remove_owned_carrier_on_signal);
  }
}

bool is_valid_program_name(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

bool program_exists(const std::string& program_name) {
  std::string target = common_block().program_path() + program_name;
  struct stat info {};
  return ::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(target.c_str(), X_OK) == 0;
}

const std::string& block_carrier_path() {
  static const std::string path = [] {
    const char* given = std::getenv(kEnvBlock);
    if (given && *given) return std::string(given);
    const char* tmp = std::getenv("TMPDIR");
    std::string dir_template = std::string(tmp && *tmp ? tmp : "/tmp") + "/shop-block-XXXXXX";
    std::vector<char> buf(dir_template.begin(), dir_template.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) {
      throw ShopError(error_number_from_errno(errno), "cannot make a block carrier directory");
    }
    std::string made = std::string(buf.data()) + "/block";
    ::setenv(kEnvBlock, made.c_str(), 1);
    ::setenv(kEnvBlockOwned, "1", 1);
    guard_owned_carrier();
    return made;
  }();
  return path;
}

void remove_owned_carrier() {
  const char* owned = std::getenv(kEnvBlockOwned);
  const char* path = std::getenv(kEnvBlock);
  if (!owned || std::strcmp(owned, "1") != 0 || !path) return;
  std::string file(path);
  ::unlink(file.c_str());
  std::size_t slash = file.rfind('/');
  if (slash != std::string::npos) ::rmdir(file.substr(0, slash).c_str());
}

void hand_over(const std::string& program_name) {
  // The block goes out first: a file or the printer that fails to close below must not take
  // the block with it (a failure inside the error trap ends the program on the spot).
  const std::string& carrier = block_carrier_path();
  write_carrier(carrier, common_block(), &console().screen());
  close_all_files();
  printer().close();

  if (!is_valid_program_name(program_name)) {
    refuse("CANNOT HAND OVER TO \"" + program_name + "\": NOT A PROGRAM NAME");
  }
  std::string target = common_block().program_path() + program_name;
  if (!program_exists(program_name)) refuse("PROGRAM " + program_name + " NOT FOUND: " + target);

  // The last screen goes out first, so the next program numbers its screens on after it.
  console().shut_down();
  for (const auto& [name, value] : scripted_carry_over()) ::setenv(name.c_str(), value.c_str(), 1);
  ::setenv(kEnvHandedOver, "1", 1);
  ::setenv(kEnvBlock, carrier.c_str(), 1);
  std::fflush(nullptr);

  char* argv[] = {const_cast<char*>(program_name.c_str()), nullptr};
  ::execv(target.c_str(), argv);
  // Only a failed exec comes back; the console is already shut down, so say it on stderr.
  std::fprintf(stderr, "cannot start %s: %s\n", target.c_str(), std::strerror(errno));
  std::_Exit(4);
}

}  // namespace shop
