#include "common/frame/hand_over.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/block/carrier.h"
#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/format/shown_text.h"
#include "common/frame/program_end.h"
#include "common/printer/printer.h"
#include "common/records/record_file.h"
#include "common/runtime/runtime.h"
#include "common/signals/ending_signals.h"

namespace shop {

namespace {

// Marks a carrier that the first program of the chain made itself, so the end of the chain
// removes it again.
constexpr const char* kEnvBlockOwned = "SHOP_BLOCK_OWNED";

// How long the refusal stands on a terminal; no time at all under a key script.
constexpr double kRefusalSeconds = 3;

// The message on the last row, its control bytes shown escaped (a name from the block may hold
// any), for a moment; then the end with the status.
[[noreturn]] void refuse(const std::string& message, int status) {
  Screen& screen = console().screen();
  screen.print_at(24, 1, std::string(80, ' '));
  screen.print_at(24, 1, shown_on_screen(message).substr(0, 79));
  console().pause(kRefusalSeconds);
  end_program(status);
}

// Writes the block (and the screen) for the next program and returns the carrier's path. A
// carrier that cannot be written (its folder missing, a full disk) ends the chain here, said
// on the screen: the next program could not receive the block.
std::string write_block_for_next_program() {
  std::string carrier;
  try {
    carrier = block_carrier_path();
    write_carrier(carrier, common_block(), &console().screen());
  } catch (const ShopError& e) {
    const std::string what = carrier.empty() ? std::string(e.what()) : carrier;
    refuse("THE SHARED BLOCK CANNOT BE WRITTEN (ERROR " + std::to_string(e.number()) + "): " + what,
           kBlockNotWritten);
  }
  return carrier;
}

// The private carrier's file and its folder, kept where a signal handler can reach them without
// allocating. A carrier's temporary file has a cleanup of its own (carrier.cpp), registered
// after this one and so run before it.
constexpr std::size_t kLongestPath = 4096;
char g_owned_file[kLongestPath];
char g_owned_dir[kLongestPath];

void remove_owned_carrier_on_signal() {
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
  Env& outside = env();
  const std::string file = outside.variable(kEnvBlock).value_or("");
  if (outside.variable(kEnvBlockOwned).value_or("") != "1" || file.empty()) return;
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos) return;
  if (copy_path(g_owned_file, file) && copy_path(g_owned_dir, file.substr(0, slash))) {
    on_ending_signal(remove_owned_carrier_on_signal);
  }
}

bool is_valid_program_name(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

bool program_exists(const std::string& program_name) {
  return env().program_exists(common_block().program_path() + program_name);
}

const std::string& block_carrier_path() {
  std::string& path = runtime().carrier_path;
  if (!path.empty()) return path;
  Env& outside = env();
  const std::string given = outside.variable(kEnvBlock).value_or("");
  if (!given.empty()) return path = given;
  const std::string tmp = outside.variable("TMPDIR").value_or("");
  std::string directory = (tmp.empty() ? std::string("/tmp") : tmp) + "/shop-block-XXXXXX";
  if (outside.make_temporary_directory(directory) != 0) {
    throw ShopError(error_number_for_path(errno, directory), "cannot make a block carrier directory");
  }
  path = directory + "/block";
  outside.set_variable(kEnvBlock, path);
  outside.set_variable(kEnvBlockOwned, "1");
  guard_owned_carrier();
  return path;
}

void remove_owned_carrier() {
  Env& outside = env();
  const std::string path = outside.variable(kEnvBlock).value_or("");
  if (outside.variable(kEnvBlockOwned).value_or("") != "1" || path.empty()) return;
  outside.remove_file(path);
  const std::size_t slash = path.rfind('/');
  if (slash != std::string::npos) outside.remove_directory(path.substr(0, slash));
}

void hand_over(const std::string& program_name) {
  // The block goes out first: a file or the printer that fails to close below must not take
  // the block with it (a failure inside the error trap ends the program on the spot).
  const std::string carrier = write_block_for_next_program();
  close_all_files();
  printer().close();

  if (!is_valid_program_name(program_name)) {
    refuse("CANNOT HAND OVER TO \"" + program_name + "\": NOT A PROGRAM NAME", kNoSuchProgram);
  }
  const std::string target = common_block().program_path() + program_name;
  if (!program_exists(program_name)) {
    refuse("PROGRAM " + program_name + " NOT FOUND: " + target, kNoSuchProgram);
  }

  // The last screen goes out first, so the next program numbers its screens on after it.
  console().shut_down();
  Env& outside = env();
  for (const auto& [name, value] : console().backend()->carry_over()) outside.set_variable(name, value);
  outside.set_variable(kEnvHandedOver, "1");
  outside.set_variable(kEnvBlock, carrier);
  outside.start_program(target, program_name);
  // Only a failed start comes back; the console is already shut down, so say it on stderr.
  report_on_stderr("cannot start " + target + ": " + std::strerror(errno));
  outside.end_process_now(kNoSuchProgram);
}

}  // namespace shop
