#include "common/records/sharing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include "common/error/shop_error.h"
#include "common/runtime/env.h"

namespace shop {

namespace {

// Far past the end of any record file, and the same for every program that shares the files.
constexpr off_t kMarkerBase = 0x7fff'ffff'0000'0000;

enum Marker : off_t {
  kHasRead = 0,
  kHasWrite = 1,
  kDeniesRead = 2,
  kDeniesWrite = 3,
  kSoleRun = 4,
};

// Waits between tests of a conflict; after the last one the conflict stands.
constexpr int kConflictRetries = 3;

struct flock marker_lock(Marker marker, short type) {
  struct flock lock;
  std::memset(&lock, 0, sizeof lock);
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = kMarkerBase + marker;
  lock.l_len = 1;
  return lock;
}

[[noreturn]] void lock_failed(const std::string& file_name) {
  const int e = errno;
  throw ShopError(error_number_from_errno(e),
                  "sharing lock on " + file_name + ": " + std::strerror(e));
}

void set_marker(int fd, Marker marker, short type, const std::string& file_name) {
  struct flock lock = marker_lock(marker, type);
  if (env().lock_range(fd, F_OFD_SETLK, lock) == -1) lock_failed(file_name);
}

// True when another open file description holds a lock on the marker.
bool marked_by_other(int fd, Marker marker, const std::string& file_name) {
  struct flock lock = marker_lock(marker, F_WRLCK);
  if (env().lock_range(fd, F_OFD_GETLK, lock) == -1) lock_failed(file_name);
  return lock.l_type != F_UNLCK;
}

bool conflicts(int fd, const SharingModes& modes, const std::string& file_name) {
  return (modes.has_read && marked_by_other(fd, kDeniesRead, file_name)) ||
         (modes.has_write && marked_by_other(fd, kDeniesWrite, file_name)) ||
         (modes.denies_read && marked_by_other(fd, kHasRead, file_name)) ||
         (modes.denies_write && marked_by_other(fd, kHasWrite, file_name));
}

std::vector<Marker> own_markers(const SharingModes& modes) {
  std::vector<Marker> markers;
  if (modes.has_read) markers.push_back(kHasRead);
  if (modes.has_write) markers.push_back(kHasWrite);
  if (modes.denies_read) markers.push_back(kDeniesRead);
  if (modes.denies_write) markers.push_back(kDeniesWrite);
  return markers;
}

void pause_before_retry(int attempt) {
  static std::minstd_rand jitter(static_cast<unsigned>(::getpid()));
  const int micros = (500 << attempt) + static_cast<int>(jitter() % 500);
  env().sleep(micros / 1e6);
}

}  // namespace

bool claim_sole_run(int fd, const std::string& file_name) {
  struct flock lock = marker_lock(kSoleRun, F_WRLCK);
  if (env().lock_range(fd, F_OFD_SETLK, lock) == 0) return true;
  if (errno == EAGAIN || errno == EACCES) return false;
  lock_failed(file_name);
}

bool claim_sharing(int fd, const SharingModes& modes, const std::string& file_name) {
  const int flags = env().file_flags(fd);
  if (flags == -1) lock_failed(file_name);
  const bool can_mark = (flags & O_ACCMODE) != O_WRONLY;
  const std::vector<Marker> markers = can_mark ? own_markers(modes) : std::vector<Marker>{};

  for (int attempt = 0;; ++attempt) {
    for (Marker m : markers) set_marker(fd, m, F_RDLCK, file_name);
    if (!conflicts(fd, modes, file_name)) return true;
    for (Marker m : markers) set_marker(fd, m, F_UNLCK, file_name);
    if (attempt == kConflictRetries) return false;
    pause_before_retry(attempt);
  }
}

}  // namespace shop
