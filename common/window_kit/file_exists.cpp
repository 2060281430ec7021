// The kit's file test.
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "common/records/file_names.h"
#include "common/runtime/env.h"
#include "common/window_kit/window_kit.h"

namespace shop {

int wk_file_exists(const std::string& path) {
  if (path.empty()) return 0;
  const std::string resolved = resolve_file_name(path);
  struct stat st;
  if (env().path_status(resolved, st, true) == 0) return S_ISDIR(st.st_mode) ? 2 : 1;
  const int error = errno;
  if (error != ENOENT) return -error;
  // Nothing of that name: "nothing found" when the directory that would hold it is there, an
  // invalid path when it is not.
  const std::string directory = directory_of(path);
  if (directory.empty()) return 0;
  struct stat dir;
  if (env().path_status(directory, dir, true) != 0) return -errno;
  return S_ISDIR(dir.st_mode) ? 0 : -ENOTDIR;
}

}  // namespace shop
