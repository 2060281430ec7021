// The settings parser, and the block and the screen title a program makes from settings it
// accepts.
#include "common/block/common_block.h"
#include "common/settings/settings.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(settings) {
  using namespace shop;
  Settings settings;
  try {
    settings = parse_settings(fuzz::text_of(input), "fuzz.ini");
  } catch (const SettingsError&) {
    return;
  }
  common_block() = block_from_settings(settings);
  fuzz::show_every_screen_title();
}
