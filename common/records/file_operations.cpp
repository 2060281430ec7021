#include "common/records/file_operations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/error/shop_error.h"
#include "common/records/file_names.h"

namespace shop {

namespace {

[[noreturn]] void fail_errno(const std::string& what, int e) {
  throw ShopError(error_number_from_errno(e), what + ": " + std::strerror(e));
}

}  // namespace

void delete_file(std::string_view full_name) {
  const std::string name = resolve_file_name(full_name);
  if (::unlink(name.c_str()) == -1) fail_errno("delete " + name, errno);
}

void rename_file(std::string_view old_name, std::string_view new_name) {
  const std::string from = resolve_file_name(old_name);
  const std::string to(new_name);
  const std::string what = "rename " + from + " to " + to;
  struct stat from_st;
  if (::stat(from.c_str(), &from_st) == -1) fail_errno(what, errno);

  // The system would silently replace an existing target; the shop's files are never lost that
  // way. The same file under another letter case is only being renamed.
  struct stat to_st;
  const std::string existing = resolve_file_name(to);
  if (::stat(existing.c_str(), &to_st) == 0 &&
      !(to_st.st_dev == from_st.st_dev && to_st.st_ino == from_st.st_ino)) {
    throw ShopError(err::kFileAlreadyExists, what + ": file already exists");
  }
  if (std::rename(from.c_str(), to.c_str()) == -1) fail_errno(what, errno);
}

}  // namespace shop
