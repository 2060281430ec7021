#pragma once
// Ways a fuzz target takes its input apart: as text, as a choice among a few kinds and the bytes
// that follow, as a number's raw bytes, or as a file for the readers that open record files.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/error/shop_error.h"
#include "tests/fuzz/fuzz_target.h"

namespace shop::fuzz {

// The input as text, byte for byte.
inline std::string text_of(FuzzInput input) { return std::string(input.begin(), input.end()); }

// The first byte picks one of `count` kinds (its value modulo count; kind 0 for an empty input),
// the bytes after it are the rest.
struct Choice {
  std::size_t kind = 0;
  FuzzInput rest;
};
Choice choose(FuzzInput input, std::size_t count);

// The first 8 bytes as the bits of a double (missing bytes count as zero); the input moves on
// past them.
double take_double(FuzzInput& input);

// A ShopError whose number is one of those the reader documents for bad input passes; any
// other is a fault (require).
void allow_only(const ShopError& error, std::initializer_list<int> numbers);

// Shows the screen title from common_block() as each of the thirteen programs shows it, the way
// a program first uses the block it was given (its colours and firm heading).
void show_every_screen_title();

// A folder of this process's own (in TMPDIR, else /tmp), made at first use and removed with
// everything in it when the process ends. Its name ends in "/", ready to be a path prefix.
const std::string& scratch_folder();

// Writes the bytes as `name` in the scratch folder, replacing any file of that name, and returns
// the file's full name.
std::string write_scratch_file(std::string_view name, FuzzInput bytes);

// Removes every file of the scratch folder, so that an input starts from an empty folder.
void empty_scratch_folder();

}  // namespace shop::fuzz
