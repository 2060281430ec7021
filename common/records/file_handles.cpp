/*
 * Maps handle numbers, which start at 1, onto the RecordFile array held by runtime(); the search
 * for a free number goes through the same checked lookup.
 */
#include "common/records/file_handles.h"

#include <array>
#include <string>

#include "common/error/shop_error.h"
#include "common/runtime/runtime.h"

namespace shop {

namespace {

std::array<RecordFile, kMaxFileHandles>& handles() { return runtime().file_handles; }

}  // namespace

RecordFile& file_handle(int number) {
  // Checked before the subtraction and unsigned cast, which would turn 0 into a huge index.
  if (number < 1 || number > kMaxFileHandles) {
    throw ShopError(err::kBadFileNameOrNumber, "bad file number " + std::to_string(number));
  }
  return handles()[static_cast<std::size_t>(number - 1)];
}

int next_free_handle() {
  for (int n = 1; n <= kMaxFileHandles; ++n) {
    if (!file_handle(n).is_open()) return n;
  }
  throw ShopError(err::kTooManyFiles, "no free file number");
}

}  // namespace shop
