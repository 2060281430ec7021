/*
 * Builds and splits full names and finds the on-disk spelling of a name whatever its letter case.
 * resolve_file_name tries the exact name first and lists the directory only when that fails;
 * file_exists resolves before it tests.
 */
#include "common/records/file_names.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "common/runtime/env.h"

namespace shop {

namespace {

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool entry_exists(const std::string& name) {
  struct stat st;
  return env().path_status(name, st, false) == 0;
}

}  // namespace

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return ascii_upper(x) == ascii_upper(y); });
}

std::string join_path(std::string_view prefix, std::string_view name) {
  std::string full(prefix);
  full += name;
  return full;
}

std::string directory_of(std::string_view full_name) {
  const std::size_t slash = full_name.rfind('/');
  // Cutting after the slash lets directory and last component join again unchanged: "data/A.REC"
  // gives "data/".
  return slash == std::string_view::npos ? std::string() : std::string(full_name.substr(0, slash + 1));
}

std::string resolve_file_name(std::string_view full_name) {
  std::string given(full_name);
  const std::string directory = directory_of(given);
  const std::string last = given.substr(directory.size());
  if (last.empty() || last == "." || last == ".." || entry_exists(given)) return given;

  const auto entries = env().directory_entries(directory);
  // An unreadable directory counts as no match.
  if (!entries) return given;
  // The smallest matching name, so that the choice does not depend on the directory's order
  // when several names differ only in case.
  std::string best;
  for (const std::string& candidate : *entries) {
    // Comparison is by byte value, so "A.rec" wins over "a.rec", capitals sorting first.
    if (same_name_ignoring_case(candidate, last) && (best.empty() || candidate < best)) {
      best = candidate;
    }
  }
  return best.empty() ? given : directory + best;
}

bool file_exists(std::string_view full_name) {
  struct stat st;
  const std::string resolved = resolve_file_name(full_name);
  // The status call must succeed before st is read, as st is uninitialised until then.
  return env().path_status(resolved, st, true) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace shop
