/*
 * Claims the data file through a descriptor of its own, separate from the one RecordFile uses, and
 * keeps it open for the life of the object.
 */
#include "sorting/sorter_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/error/shop_error.h"
#include "common/records/sharing.h"
#include "common/runtime/env.h"

namespace shop::sorting {

SorterLock::SorterLock(const RecordFile& data_file) {
  const std::string& name = data_file.name();
  fd_ = env().open_file(name, O_RDWR | O_CLOEXEC, 0);
  if (fd_ == -1) {
    const int e = errno;
    // Leaves fd_ at -1, which the destructor takes as nothing to close.
    if (e == EACCES || e == EPERM || e == EROFS) return;
    throw ShopError(error_number_from_errno(e), "open " + name + ": " + std::strerror(e));
  }
  try {
    if (!claim_sole_run(fd_, name)) {
      throw ShopError(err::kPermissionDenied, "sort " + name + ": another key sorter is sorting it");
    }
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the descriptor is
    // closed here.
    env().close_file(fd_);
    throw;
  }
}

SorterLock::~SorterLock() {
  if (fd_ != -1) env().close_file(fd_);
}

}  // namespace shop::sorting
