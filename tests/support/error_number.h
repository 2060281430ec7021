#pragma once
// The error number a piece of the runtime fails with, for tests of its failures.
#include "common/error/shop_error.h"

namespace shop::testing {

// The number of the ShopError that the action raises; 0 when it raises none.
int error_number_of(auto&& action) {
  try {
    action();
  } catch (const ShopError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace shop::testing
