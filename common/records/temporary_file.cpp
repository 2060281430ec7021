/*
 * Builds a name from a prefix, eight random characters and a suffix, and has the system create it
 * exclusively, drawing new characters after a clash. The name test takes the same three parts
 * apart again. Both share the alphabet and the random length, so changing either constant also
 * changes which existing names are recognised.
 */
#include "common/records/temporary_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "common/error/shop_error.h"
#include "common/records/file_names.h"
#include "common/runtime/env.h"

namespace shop {

namespace {

constexpr std::string_view kNameLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t kRandomLength = 8;
// A clash with an existing name is retried with new letters this many times.
constexpr int kAttempts = 16;

std::string random_letters() {
  unsigned char bytes[kRandomLength];
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    std::random_device device;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
  }
  std::string letters;
  // Each byte picks one of the 36 characters: 200 % 36 is 20, which is K.
  for (unsigned char b : bytes) letters += kNameLetters[b % kNameLetters.size()];
  return letters;
}

}  // namespace

TemporaryFile create_temporary_file(std::string_view directory, std::string_view prefix,
                                    std::string_view suffix, mode_t permissions) {
  for (int attempt = 0;; ++attempt) {
    TemporaryFile file;
    file.name = std::string(directory) + std::string(prefix) + random_letters() + std::string(suffix);
    file.fd = env().open_file(file.name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                permissions);
    if (file.fd != -1) return file;
    // Kept at once, because building the message may change errno.
    const int e = errno;
    // Only a name clash is retried; the sixteenth clash (attempt 15) is thrown like other
    // failures.
    if (e == EEXIST && attempt + 1 < kAttempts) continue;
    throw ShopError(error_number_for_path(e, file.name), "create " + file.name + ": " + std::strerror(e));
  }
}

bool is_temporary_name(std::string_view name, std::string_view prefix, std::string_view suffix) {
  // The exact length comes first, so that the substr positions below lie within the name.
  if (name.size() != prefix.size() + kRandomLength + suffix.size()) return false;
  if (!same_name_ignoring_case(name.substr(0, prefix.size()), prefix)) return false;
  if (!same_name_ignoring_case(name.substr(prefix.size() + kRandomLength), suffix)) return false;
  for (char c : name.substr(prefix.size(), kRandomLength)) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (kNameLetters.find(upper) == std::string_view::npos) return false;
  }
  return true;
}

}  // namespace shop
