#include "common/records/file_operations.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/error/shop_error.h"
#include "common/records/file_names.h"
#include "common/records/sharing.h"
#include "common/runtime/env.h"

namespace shop {

namespace {

[[noreturn]] void fail_errno(const std::string& what, int e) {
  throw ShopError(error_number_from_errno(e), what + ": " + std::strerror(e));
}

// The file opened and claimed so that no other open may share it, for as long as the object
// lives: the delete or rename happens while the claim stands, so no other program can open the
// file between the test and the change.
class WholeFileClaim {
 public:
  WholeFileClaim(const std::string& name, const std::string& what) : env_(env()) {
    fd_ = env_.open_file(name, O_RDONLY | O_CLOEXEC, 0);
    if (fd_ == -1) {
      const int e = errno;
      throw ShopError(error_number_for_path(e, name), what + ": " + std::strerror(e));
    }
    const SharingModes nobody_else{false, false, true, true};
    if (!claim_sharing(fd_, nobody_else, name)) {
      env_.close_file(fd_);
      throw ShopError(err::kPermissionDenied, what + ": held by another program");
    }
  }
  ~WholeFileClaim() { env_.close_file(fd_); }
  WholeFileClaim(const WholeFileClaim&) = delete;
  WholeFileClaim& operator=(const WholeFileClaim&) = delete;

  struct stat status(const std::string& what) const {
    struct stat st;
    if (env_.file_status(fd_, st) == -1) fail_errno(what, errno);
    return st;
  }

 private:
  Env& env_;
  int fd_ = -1;
};

// Renames from over to (already resolved) in one step: a program that opens it meanwhile finds the
// old file or the new one, never neither.
void rename_over(const std::string& from, const std::string& to) {
  if (env().rename_file(from, to) == -1) fail_errno("replace " + to + " with " + from, errno);
}

}  // namespace

void delete_file(std::string_view full_name) {
  const std::string name = resolve_file_name(full_name);
  const std::string what = "delete " + name;
  WholeFileClaim claim(name, what);
  if (env().remove_file(name) == -1) fail_errno(what, errno);
}

void rename_file(std::string_view old_name, std::string_view new_name) {
  const std::string from = resolve_file_name(old_name);
  const std::string to(new_name);
  const std::string what = "rename " + from + " to " + to;
  WholeFileClaim claim(from, what);
  const struct stat from_st = claim.status(what);

  // The system would silently replace an existing target; the shop's files are never lost that
  // way. The same file under another letter case is only being renamed.
  struct stat to_st;
  const std::string existing = resolve_file_name(to);
  if (env().path_status(existing, to_st, true) == 0 &&
      !(to_st.st_dev == from_st.st_dev && to_st.st_ino == from_st.st_ino)) {
    throw ShopError(err::kFileAlreadyExists, what + ": file already exists");
  }
  if (env().rename_file(from, to) == -1) fail_errno(what, errno);
}

void replace_unheld_file(std::string_view new_name, std::string_view target) {
  const std::string from(new_name);
  const std::string to = resolve_file_name(target);
  struct stat st;
  if (env().path_status(to, st, true) == -1) {
    rename_over(from, to);
    return;
  }
  WholeFileClaim claim(to, "replace " + to);
  rename_over(from, to);
}

}  // namespace shop
