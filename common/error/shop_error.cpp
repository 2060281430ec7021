/*
 * Keeps the current step in the shared runtime state and turns failures into numbered errors. An
 * error built without an explicit step reads that state once, during construction, so a step set
 * later leaves it unchanged. Failed system calls are numbered from errno alone, or with the path
 * as well where a missing file must be told from a missing directory.
 */
#include "common/error/shop_error.h"

#include <sys/stat.h>

#include <cerrno>

#include "common/records/file_names.h"
#include "common/runtime/env.h"
#include "common/runtime/runtime.h"

namespace shop {

int current_step() { return runtime().step; }
void set_step(int step) { runtime().step = step; }

ShopError::ShopError(int number, std::string what)
    : ShopError(number, current_step(), std::move(what)) {}

ShopError::ShopError(int number, int step, std::string what)
    : std::runtime_error(std::move(what)), number_(number), step_(step) {}

bool is_printer_error(int number) {
  return number == err::kPrinterTimeout || number == err::kPrinterFault ||
         number == err::kOutOfPaper || number == err::kDeviceUnavailable;
}

int error_number_from_errno(int e) {
  switch (e) {
    case ENOENT: return err::kFileNotFound;
    case EACCES:
    case EPERM:
    case EAGAIN:
    case EROFS:
    case ETXTBSY: return err::kPermissionDenied;
    case ENOMEDIUM: return err::kDiskNotReady;
    case ENXIO:
    case ENODEV: return err::kDeviceUnavailable;
    case EIO: return err::kDeviceIoError;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return err::kDiskFull;  // past the file-size limit: no room, as a full disk
    case ENOTDIR: return err::kPathNotFound;
    case ENAMETOOLONG: return err::kBadFileName;
    case EMFILE:
    case ENFILE: return err::kTooManyFiles;
    default: return err::kPathFileAccess;
  }
}

// ENOENT alone does not tell which part of the path is missing, so only that value leads to a look
// at the directory. A directory name that turns out to be a plain file also gives path not found,
// since S_ISDIR must hold too.
int error_number_for_path(int e, std::string_view path) {
  if (e != ENOENT) return error_number_from_errno(e);
  const std::string directory = directory_of(path);
  if (directory.empty()) return err::kFileNotFound;  // the current directory is there
  struct stat st;
  const bool there = env().path_status(directory, st, true) == 0 && S_ISDIR(st.st_mode);
  return there ? err::kFileNotFound : err::kPathNotFound;
}

}  // namespace shop
