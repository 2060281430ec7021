#include "common/records/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>

namespace shop {

namespace {

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool entry_exists(const std::string& name) {
  struct stat st;
  return ::lstat(name.c_str(), &st) == 0;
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

std::string resolve_file_name(std::string_view full_name) {
  std::string given(full_name);
  const std::size_t slash = given.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : given.substr(0, slash + 1);
  const std::string last = slash == std::string::npos ? given : given.substr(slash + 1);
  if (last.empty() || last == "." || last == ".." || entry_exists(given)) return given;

  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.empty() ? "." : directory.c_str()),
                                          &::closedir);
  if (!dir) return given;
  // The smallest matching name, so that the choice does not depend on the directory's order
  // when several names differ only in case.
  std::string best;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view candidate = entry->d_name;
    if (same_name_ignoring_case(candidate, last) && (best.empty() || candidate < best)) {
      best = candidate;
    }
  }
  return best.empty() ? given : directory + best;
}

bool file_exists(std::string_view full_name) {
  struct stat st;
  const std::string resolved = resolve_file_name(full_name);
  return ::stat(resolved.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace shop
