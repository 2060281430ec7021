/*
 * Raises an internal error giving the number of the unmatched place.
 */
#include "common/runner/screen_runner.h"

#include <string>

namespace shop::runner_detail {

void no_screen_for(int place) {
  throw ShopError(err::kInternalError, "no screen for place " + std::to_string(place));
}

}  // namespace shop::runner_detail
