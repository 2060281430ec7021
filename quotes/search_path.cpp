/*
 * Turns a directory typed at a prompt into a prefix that a file name can be joined to, and tests
 * for a file under it. normalise_search_path works in two passes: directory_form settles the
 * spelling without touching the disk, then resolve_directory matches the names against the disk
 * one at a time, from the left.
 */
#include "quotes/search_path.h"

#include "common/records/file_names.h"
#include "common/window_kit/window_kit.h"

namespace shop::quotes {

namespace {

constexpr char kSeparator = '/';

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool starts_with_drive(std::string_view path) {
  return path.size() >= 2 && is_letter(path[0]) && path[1] == ':';
}

std::string with_separators_as_slashes(std::string_view typed) {
  std::string path(typed);
  for (char& c : path) {
    if (c == '\\') c = kSeparator;
  }
  return path;
}

std::string without_repeated_separators(const std::string& path) {
  std::string single;
  for (char c : path) {
    if (c == kSeparator && !single.empty() && single.back() == kSeparator) continue;
    single += c;
  }
  return single;
}

}  // namespace

std::string directory_form(std::string_view typed, std::string_view current) {
  if (typed.empty()) return std::string(current);
  std::string path = with_separators_as_slashes(typed);
  // A lone letter gets a colon but no slash, so "B" ends as "" while "B:" goes through the other
  // branch to "B:/" and ends as "/".
  if (path.size() == 1) {
    if (is_letter(path[0])) path += ':';
  } else {
    const std::size_t colon = path.find(':');
    if (colon != std::string::npos && (colon + 1 == path.size() || path[colon + 1] != kSeparator)) {
      path.insert(colon + 1, 1, kSeparator);
    }
  }
  if (starts_with_drive(path)) path.erase(0, 2);
  // An empty path must stay empty, since a slash added here would turn this directory into the
  // root.
  if (!path.empty() && path.back() != kSeparator) path += kSeparator;
  return without_repeated_separators(path);
}

std::string resolve_directory(std::string_view directory) {
  // The loop skips empty names, so a leading slash has to be kept here.
  std::string resolved = !directory.empty() && directory.front() == kSeparator ? "/" : "";
  std::size_t start = 0;
  bool found_so_far = true;
  while (start < directory.size()) {
    std::size_t end = directory.find(kSeparator, start);
    if (end == std::string_view::npos) end = directory.size();
    const std::string name(directory.substr(start, end - start));
    start = end + 1;
    if (name.empty()) continue;
    // Past a name that matched nothing there is no directory to look in.
    const std::string candidate = resolved + name;
    const std::string on_disk = found_so_far ? resolve_file_name(candidate) : candidate;
    // Once false this stays false, and the disk is not asked again for the names that follow.
    found_so_far = found_so_far && wk_file_exists(on_disk) > 0;
    resolved = on_disk + kSeparator;
  }
  return resolved;
}

std::string normalise_search_path(std::string_view typed, std::string_view current) {
  if (typed.empty()) return std::string(current);
  return resolve_directory(directory_form(typed, current));
}

PathTest test_search_path(const std::string& search_path, std::string_view file_name) {
  const int found = wk_file_exists(join_path(search_path, file_name));
  if (found == 1) return PathTest::kFileFound;
  if (found == 0 || found == 2) return PathTest::kNoFile;
  return PathTest::kInvalidPath;
}

}  // namespace shop::quotes
