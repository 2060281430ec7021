#pragma once
// A fuzz target: one function that takes any bytes and hands them to one of the suite's readers
// as a program would. `SHOP_FUZZ_TARGET(name) { ... input ... }` defines it.
//
// In a fuzzing build (SHOP_FUZZING, clang with -fsanitize=fuzzer) the file is a libFuzzer program
// of its own. In every other build the function is registered under its name, and the unit tests
// replay through it each input kept in tests/fuzz/regressions/<name>/, so an input that once
// broke a reader is tried again by every test run, with the normal compiler and sanitized.
//
// A target lets pass the errors the reader documents (a bad settings line, error 6 for a number
// that does not fit, ...). Anything else that escapes it, a sanitizer report, or a broken
// promise (require below) is a fault.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shop::fuzz {

using FuzzInput = std::span<const std::uint8_t>;
using FuzzFunction = void (*)(FuzzInput);

struct FuzzTarget {
  std::string name;
  FuzzFunction function;
};

// The targets registered in this program, in no particular order.
bool register_target(const char* name, FuzzFunction function);
const std::vector<FuzzTarget>& registered_targets();

// A promise of a reader that the sanitizers cannot see broken (a round trip that changes bytes,
// a parser that stops advancing).
class BrokenPromise : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Reports `what` when the condition fails: a fuzzing build stops the run there (libFuzzer keeps
// the input), any other build raises BrokenPromise.
void require(bool condition, std::string_view what);

}  // namespace shop::fuzz

#ifdef SHOP_FUZZING
#define SHOP_FUZZ_TARGET(name)                                                          \
  static void shop_fuzz_##name(shop::fuzz::FuzzInput);                                  \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {   \
    shop_fuzz_##name(shop::fuzz::FuzzInput(data, size));                                \
    return 0;                                                                           \
  }                                                                                     \
  static void shop_fuzz_##name(shop::fuzz::FuzzInput input)
#else
#define SHOP_FUZZ_TARGET(name)                                                          \
  static void shop_fuzz_##name(shop::fuzz::FuzzInput);                                  \
  [[maybe_unused]] static const bool shop_fuzz_registered_##name =                      \
      shop::fuzz::register_target(#name, shop_fuzz_##name);                             \
  static void shop_fuzz_##name(shop::fuzz::FuzzInput input)
#endif
