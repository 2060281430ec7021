// The block carrier's reader, and the screen title a program shows from the block and screen it
// receives.
#include "common/block/carrier.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(carrier) {
  using namespace shop;
  CarrierContents contents;
  try {
    contents = decode_carrier(fuzz::text_of(input), "fuzz carrier");
  } catch (const ShopError& e) {
    fuzz::allow_only(e, {err::kPathFileAccess});  // not a whole carrier
    return;
  }
  common_block() = std::move(contents.block);
  if (contents.screen) console().screen() = *contents.screen;
  fuzz::show_every_screen_title();
}
