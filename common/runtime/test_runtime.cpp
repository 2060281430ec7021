/*
 * Runs programs inside a test process, on real files in a scratch directory, with chosen disk
 * failures and with program ends turned into exceptions. TestRuntime builds the directory, the env
 * over it, the runtime over that env and the installation, in that order, then loads an empty key
 * script. Opens, reads and writes pass through fails() before they reach PosixEnv, and share one
 * fault list with its countdowns. A hand-over or exit throws, and run() catches that and returns
 * it as a value.
 */
#include "common/runtime/test_runtime.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "common/block/carrier.h"
#include "common/console/scripted_backend.h"
#include "common/error/shop_error.h"

namespace shop {

namespace {

std::string make_scratch_dir() {
  std::string made = (std::filesystem::temp_directory_path() / "shop-runtime-XXXXXX").string();
  if (posix_env().make_temporary_directory(made) != 0) {
    throw std::runtime_error("cannot make a scratch directory for the test runtime");
  }
  return made + "/";
}

// The errno by which the system reports the suite's error number.
int errno_for(int error_number) {
  // An error number outside this table throws at the file operation where the fault fires;
  // inject() accepts it unchecked.
  switch (error_number) {
    case err::kFileNotFound: return ENOENT;
    case err::kDeviceIoError: return EIO;
    case err::kDiskFull: return ENOSPC;
    case err::kTooManyFiles: return EMFILE;
    case err::kDeviceUnavailable: return ENXIO;
    case err::kPermissionDenied: return EACCES;
    case err::kDiskNotReady: return ENOMEDIUM;
    case err::kPathNotFound: return ENOTDIR;
    default: break;
  }
  throw std::invalid_argument("no disk fault for error " + std::to_string(error_number));
}

std::string last_component(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: toupper is undefined for negative values other than EOF, and a plain char
    // above 127 can be negative.
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// A file that cannot be opened reads as an empty string, so printed() is empty until something has
// been printed.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

TestEnv::TestEnv(std::string scratch_dir) : scratch_dir_(std::move(scratch_dir)) {
  variables_ = {{"SHOP_SCREENS", scratch_dir_ + "screens.txt"},
                {"SHOP_PRINTER", scratch_dir_ + "printer.out"},
                {"SHOP_BLOCK", scratch_dir_ + "block.carrier"},
                {"SHOP_TODAY", "2026-12-31"},
                {"SHOP_NOW", "09:30:00"}};
}

std::optional<std::string> TestEnv::variable(const std::string& name) const {
  const auto found = variables_.find(name);
  if (found == variables_.end()) return std::nullopt;
  return found->second;
}

void TestEnv::set_variable(const std::string& name, const std::string& value) {
  variables_[name] = value;
}

// The first live fault that matches both operation and name decides alone; later entries are not
// consulted for that operation. With after = 1 and count = 2, the first matching operation passes,
// the next two fail, and the spent entry is skipped from then on.
bool TestEnv::fails(FileOperation operation, const std::string& path) {
  const std::string name = last_component(path);
  for (DiskFault& fault : faults_) {
    const bool named = fault.file_name == "*" || same_name(fault.file_name, name);
    if (fault.operation != operation || fault.count <= 0 || !named) {
      continue;
    }
    if (fault.after > 0) {
      --fault.after;
      return false;
    }
    --fault.count;
    errno = errno_for(fault.error_number);
    return true;
  }
  return false;
}

int TestEnv::open_file(const std::string& path, int flags, mode_t mode) {
  if (fails(FileOperation::kOpen, path)) return -1;
  // A read-write open is put to both kinds of fault, kOpen first, so it can use up a countdown of
  // each.
  if ((flags & O_ACCMODE) == O_RDWR && fails(FileOperation::kOpenReadWrite, path)) return -1;
  const int fd = PosixEnv::open_file(path, flags, mode);
  if (fd >= 0) open_paths_[fd] = path;
  return fd;
}

int TestEnv::close_file(int fd) {
  // The entry goes before the close, since the system may give the same number to the next file
  // opened.
  open_paths_.erase(fd);
  return PosixEnv::close_file(fd);
}

ssize_t TestEnv::read_at(int fd, void* into, std::size_t size, off_t offset) {
  const auto open = open_paths_.find(fd);
  // A descriptor that did not come from open_file has no known name, so no fault applies to it,
  // not even one for "*".
  if (open != open_paths_.end() && fails(FileOperation::kRead, open->second)) return -1;
  return PosixEnv::read_at(fd, into, size, offset);
}

ssize_t TestEnv::write_at(int fd, const void* bytes, std::size_t size, off_t offset) {
  const auto open = open_paths_.find(fd);
  if (open != open_paths_.end() && fails(FileOperation::kWrite, open->second)) return -1;
  return PosixEnv::write_at(fd, bytes, size, offset);
}

bool TestEnv::program_exists(const std::string& path) {
  return missing_.count(last_component(path)) == 0;
}

void TestEnv::start_program(const std::string&, const std::string& name) {
  throw ProgramHandedOver{name};
}

void TestEnv::exit_process(int status) { throw ProgramEnded{status}; }

void TestEnv::exit_process_now(int status) { throw ProgramEnded{status}; }

TestRuntime::TestRuntime()
    : dir_(make_scratch_dir()), env_(dir_), runtime_(env_), installation_(runtime_) {
  set_keys("");
}

TestRuntime::~TestRuntime() {
  // Done in the body, while env_ and the directory still exist. The members go afterwards,
  // installation_ first, so the earlier runtime is current again before runtime_ is destroyed.
  close_files_opened_through(env_);
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void TestRuntime::set_keys(const std::string& script) {
  write_file(file("keys.txt"), script);
  env_.set_variable(kEnvKeys, file("keys.txt"));
  env_.unset_variable(kEnvKeysOffset);
  // Numbering continues from the dump: with three screens already written, the next one is number
  // 4.
  const int next_screen = static_cast<int>(screens().size()) + 1;
  env_.set_variable(kEnvScreenNumber, std::to_string(next_screen));
  runtime_.console.set_backend(env_.open_console());
}

void TestRuntime::hand_over_block(const CommonBlock& block) {
  write_carrier(file("block.carrier"), block, nullptr);
  env_.set_variable(kEnvHandedOver, "1");
}

void TestRuntime::use_settings(const std::string& text) {
  write_file(file("shop.ini"), text);
  env_.set_variable("SHOP_SETTINGS", file("shop.ini"));
  // Drops the cached settings so that the next shop_settings() reads this file; references it
  // returned earlier are no longer valid.
  runtime_.settings.reset();
}

// Only the two program-end exceptions become outcomes; any other exception passes through to the
// test.
ProgramOutcome TestRuntime::run(const std::function<void()>& program) {
  try {
    program();
  } catch (const ProgramHandedOver& handed) {
    return {ProgramOutcome::End::kHandedOver, handed.program, 0};
  } catch (const ProgramEnded& ended) {
    return {ProgramOutcome::End::kEnded, "", ended.status};
  }
  return {};
}

std::vector<DumpedScreen> TestRuntime::screens() const {
  return parse_screen_dump(read_file(dir_ + "screens.txt"), false);
}

std::string TestRuntime::printed() const { return read_file(dir_ + "printer.out"); }

int find_screen(const std::vector<DumpedScreen>& screens, std::string_view text, int from) {
  for (std::size_t i = static_cast<std::size_t>(from); i < screens.size(); ++i) {
    if (screens[i].text().find(text) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace shop
