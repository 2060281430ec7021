/*
 * Holds the target list, the helpers that take an input apart, and the scratch folder the file
 * readers work in. Targets add themselves while static objects are initialized, and a replay goes
 * through the finished list. Splitting an input depends on order: take_double shortens the
 * caller's span, so whatever is taken next starts after the number.
 */
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/frame/current_program.h"
#include "common/frame/screen_title.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/fuzz_target.h"

namespace shop::fuzz {

namespace {

std::vector<FuzzTarget>& targets() {
  // Built on the first call, so a target registering from another source file's static initializer
  // finds a live list whatever the initialization order.
  static std::vector<FuzzTarget> list;
  return list;
}

class ScratchFolder {
 public:
  ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp overwrites the six X's in place, so the pattern
    // then holds the folder's real name.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/shop-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("shop fuzz: cannot make a scratch folder");
      std::abort();
    }
    path_ = pattern + "/";
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

bool register_target(const char* name, FuzzFunction function) {
  targets().push_back({name, function});
  return true;
}

const std::vector<FuzzTarget>& registered_targets() { return targets(); }

void require(bool condition, std::string_view what) {
  if (condition) return;
#ifdef SHOP_FUZZING
  std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
#else
  throw BrokenPromise(std::string(what));
#endif
}

Choice choose(FuzzInput input, std::size_t count) {
  if (input.empty()) return {0, input};
  // With a count of 4, a first byte of 6 picks kind 2. The count must not be zero.
  return {input[0] % count, input.subspan(1)};
}

double take_double(FuzzInput& input) {
  // Zeroed first, so a 3-byte input leaves the last five bytes zero and the span empty.
  unsigned char bits[sizeof(double)] = {};
  const std::size_t n = std::min(input.size(), sizeof bits);
  if (n > 0) std::memcpy(bits, input.data(), n);
  input = input.subspan(n);
  double value;
  std::memcpy(&value, bits, sizeof value);
  return value;
}

void allow_only(const ShopError& error, std::initializer_list<int> numbers) {
  for (int number : numbers) {
    if (error.number() == number) return;
  }
  require(false, "undocumented error " + std::to_string(error.number()) + ": " + error.what());
}

void show_every_screen_title() {
  for (int id = 0; id < kProgramCount; ++id) {
    set_current_program(static_cast<ProgramId>(id));
    show_screen_title();
  }
}

const std::string& scratch_folder() {
  static const ScratchFolder folder;
  return folder.path();
}

std::string write_scratch_file(std::string_view name, FuzzInput bytes) {
  const std::string path = scratch_folder() + std::string(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the check below also catches a write that fails only
  // then.
  out.close();
  if (!out) {
    std::fprintf(stderr, "shop fuzz: cannot write %s\n", path.c_str());
    std::abort();
  }
  return path;
}

void empty_scratch_folder() {
  for (const auto& entry : std::filesystem::directory_iterator(scratch_folder())) {
    std::error_code ignored;
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

}  // namespace shop::fuzz
