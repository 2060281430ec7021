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
// Each mark has a span of its own there: its first byte is held shared by every open that has
// the mark and may read; an open for writing only, which cannot hold a shared lock, holds an
// exclusive lock on one of the other bytes of the span instead, one that no other open holds.
constexpr off_t kMarkerBase = 0x7fff'ffff'0000'0000;
constexpr off_t kMarkerSpan = 0x1'0000;

enum Marker : off_t {
  kHasRead = 0,
  kHasWrite = 1,
  kDeniesRead = 2,
  kDeniesWrite = 3,
  kSoleRun = 4,
};

// Waits between tests of a conflict; after the last one the conflict stands.
constexpr int kConflictRetries = 3;

off_t span_start(Marker marker) { return kMarkerBase + marker * kMarkerSpan; }

struct flock lock_at(off_t start, off_t length, short type) {
  struct flock lock;
  std::memset(&lock, 0, sizeof lock);
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  return lock;
}

[[noreturn]] void lock_failed(const std::string& file_name) {
  const int e = errno;
  throw ShopError(error_number_from_errno(e),
                  "sharing lock on " + file_name + ": " + std::strerror(e));
}

bool held_elsewhere(int e) { return e == EAGAIN || e == EACCES; }

// True when another open file description holds a lock anywhere in the marker's span.
bool marked_by_other(int fd, Marker marker, const std::string& file_name) {
  struct flock lock = lock_at(span_start(marker), kMarkerSpan, F_WRLCK);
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

unsigned random_number() {
  static std::minstd_rand numbers(static_cast<unsigned>(::getpid()));
  return static_cast<unsigned>(numbers());
}

// Puts one mark on the open and returns the byte it holds: the shared first byte of the span,
// or for a descriptor open for writing only a free byte of the span's others, tried from a
// random one on.
off_t put_mark(int fd, Marker marker, bool can_read, const std::string& file_name) {
  if (can_read) {
    struct flock lock = lock_at(span_start(marker), 1, F_RDLCK);
    if (env().lock_range(fd, F_OFD_SETLK, lock) == -1) lock_failed(file_name);
    return span_start(marker);
  }
  const off_t first = static_cast<off_t>(random_number() % (kMarkerSpan - 1));
  for (off_t k = 0; k < kMarkerSpan - 1; ++k) {
    const off_t byte = span_start(marker) + 1 + (first + k) % (kMarkerSpan - 1);
    struct flock lock = lock_at(byte, 1, F_WRLCK);
    if (env().lock_range(fd, F_OFD_SETLK, lock) == 0) return byte;
    if (!held_elsewhere(errno)) lock_failed(file_name);
  }
  errno = EAGAIN;
  lock_failed(file_name);
}

void take_marks_off(int fd, const std::vector<off_t>& held, const std::string& file_name) {
  for (off_t byte : held) {
    struct flock lock = lock_at(byte, 1, F_UNLCK);
    if (env().lock_range(fd, F_OFD_SETLK, lock) == -1) lock_failed(file_name);
  }
}

void pause_before_retry(int attempt) {
  const int micros = (500 << attempt) + static_cast<int>(random_number() % 500);
  env().sleep(micros / 1e6);
}

}  // namespace

bool claim_sole_run(int fd, const std::string& file_name) {
  struct flock lock = lock_at(span_start(kSoleRun), 1, F_WRLCK);
  if (env().lock_range(fd, F_OFD_SETLK, lock) == 0) return true;
  if (held_elsewhere(errno)) return false;
  lock_failed(file_name);
}

bool claim_sharing(int fd, const SharingModes& modes, const std::string& file_name) {
  const int flags = env().file_flags(fd);
  if (flags == -1) lock_failed(file_name);
  const bool can_read = (flags & O_ACCMODE) != O_WRONLY;
  const std::vector<Marker> markers = own_markers(modes);

  for (int attempt = 0;; ++attempt) {
    std::vector<off_t> held;
    for (Marker m : markers) held.push_back(put_mark(fd, m, can_read, file_name));
    if (!conflicts(fd, modes, file_name)) return true;
    take_marks_off(fd, held, file_name);
    if (attempt == kConflictRetries) return false;
    pause_before_retry(attempt);
  }
}

}  // namespace shop
