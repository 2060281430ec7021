// The look-ups' path prompt (the input as the text typed): what it stores is a directory path,
// empty or ending in one "/", with no "\" and no repeated separator, and typing that path again
// (one without a colon) stores it unchanged. The names are looked for under the scratch folder,
// which holds one directory to find in another letter case.
#include <filesystem>

#include "quotes/search_path.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

bool is_directory_path(const std::string& path) {
  return (path.empty() || path.back() == '/') && path.find('\\') == std::string::npos &&
         path.find("//") == std::string::npos;
}

}  // namespace

SHOP_FUZZ_TARGET(search_path) {
  using namespace shop::quotes;
  std::filesystem::create_directories(shop::fuzz::scratch_folder() + "quotes/old");
  const std::string typed = shop::fuzz::text_of(input);
  if (typed.empty()) return;  // nothing typed keeps the current path as it is

  const std::string form = directory_form(typed, "/current/");
  shop::fuzz::require(is_directory_path(form), "a typed path that is no directory path");
  // A colon past the start is a name's own on this machine the first time, and a drive's colon
  // that wants its separator when typed again: only a path without one types again unchanged.
  shop::fuzz::require(form.empty() || form.find(':') != std::string::npos ||
                          directory_form(form, "/current/") == form,
                      "a directory path typed again changes");

  const std::string stored = normalise_search_path(shop::fuzz::scratch_folder() + typed, "/current/");
  shop::fuzz::require(is_directory_path(stored), "a stored search path that is no directory path");
  shop::fuzz::require(test_search_path(stored, "QTFILE.EST") != PathTest::kFileFound ||
                          std::filesystem::is_regular_file(stored + "QTFILE.EST"),
                      "a search path whose file is not there passes the file test");
}
