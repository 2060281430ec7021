#include "common/records/file_replacement.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "common/error/shop_error.h"
#include "common/records/file_names.h"
#include "common/records/file_operations.h"
#include "common/records/sharing.h"
#include "common/runtime/env.h"

namespace shop {

namespace {

constexpr std::string_view kSuffix = ".TMP";

// The stem of target's name: "PASSB.EST" gives "PASSB-".
std::string stem_prefix(std::string_view target) {
  const std::string_view name = target.substr(directory_of(target).size());
  return std::string(name.substr(0, name.find('.'))) + "-";
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes what a replacement of the same file killed midway left; one that another program is
// writing now is held open, so its delete is refused and it stays. Returns target.
std::string_view remove_left_over_temporaries(std::string_view target) {
  const std::string directory = directory_of(target);
  const std::optional<std::vector<std::string>> names = env().directory_entries(directory);
  if (!names) return target;
  for (const std::string& name : *names) {
    if (!is_temporary_name(name, stem_prefix(target), kSuffix)) continue;
    try {
      delete_file(directory + name);
    } catch (const ShopError&) {
      // Held by the program that writes it, or gone already.
    }
  }
  return target;
}

TemporaryFile make_temporary(std::string_view target, std::string_view prefix) {
  TemporaryFile made = create_temporary_file(directory_of(target), prefix, kSuffix);
  try {
    if (!claim_sharing(made.fd, SharingModes{true, false, false, false}, made.name)) {
      throw ShopError(err::kPermissionDenied, "create " + made.name + ": held by another program");
    }
  } catch (...) {
    env().close_file(made.fd);
    env().remove_file(made.name);
    throw;
  }
  return made;
}

}  // namespace

TemporaryReplacement::TemporaryReplacement(std::string_view target, std::string_view prefix)
    : target_(target), temporary_(make_temporary(target, prefix)) {}

TemporaryReplacement::~TemporaryReplacement() {
  env().close_file(temporary_.fd);
  if (!committed_) env().remove_file(temporary_.name);
}

void TemporaryReplacement::commit() {
  struct stat old;
  if (env().path_status(resolve_file_name(target_), old, true) == 0) {
    env().change_mode(temporary_.fd, old.st_mode & 07777);
  }
  if (env().sync_file(temporary_.fd) == -1) {
    const int e = errno;
    throw ShopError(error_number_from_errno(e), "write " + temporary_.name + ": " + std::strerror(e));
  }
  replace_unheld_file(temporary_.name, target_);
  committed_ = true;
}

FileReplacement::FileReplacement(std::string_view target, std::size_t record_length)
    : temporary_(remove_left_over_temporaries(target), stem_prefix(target)) {
  try {
    file_.open(temporary_.name(), record_length, OpenKind::Update);
    // The name is the one just made; anything else under it now is not ours to write.
    struct stat made, opened;
    if (env().file_status(temporary_.fd(), made) == -1 || !file_.is_open() ||
        env().path_status(file_.name(), opened, false) == -1 || !same_file(made, opened)) {
      throw ShopError(err::kPathFileAccess, "create " + temporary_.name() + ": taken over meanwhile");
    }
  } catch (...) {
    file_.close();
    throw;
  }
}

FileReplacement::~FileReplacement() {
  try {
    file_.close();
  } catch (const ShopError&) {
    // The temporary file is removed either way.
  }
}

void FileReplacement::commit() {
  file_.close();
  temporary_.commit();
}

}  // namespace shop
