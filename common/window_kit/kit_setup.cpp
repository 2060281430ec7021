// The kit's set-up calls: initialisation, blinking, the display's values, monochrome mapping,
// options and forgetting the windows.
#include <string>

#include "common/runtime/env.h"

#include "common/window_kit/kit_state.h"
#include "common/window_kit/window_kit.h"

namespace shop {

using wk_detail::kit;

namespace {
constexpr int kColourTextMode = 3;
constexpr int kMonochromeTextMode = 7;
}  // namespace

int wk_initialise(int /*setting*/) {
  // The saved screen areas go too, so windows and a pop-up still on the screen can no longer be
  // put back.
  kit() = wk_detail::KitState{};
  return wk_error::kNone;
}

int wk_set_blink(int setting) {
  kit().blink_setting = setting;
  return wk_error::kNone;
}

WkVideoInfo wk_get_video_info() {
  // Only "1" means monochrome; unset or any other value means colour. This does not switch the
  // mapping on: that is left to wk_set_mono_mapping.
  const bool monochrome = env().variable("SHOP_MONO").value_or("") == "1";
  return WkVideoInfo{80, 25, 0, monochrome ? 0 : 1,
                     monochrome ? kMonochromeTextMode : kColourTextMode};
}

int wk_set_mono_mapping(int setting) {
  // A pick list already defined keeps its attributes, as they were mapped when it was defined.
  kit().mono_mapping = setting != 0;
  return wk_error::kNone;
}

int wk_set_option(int option, int value) {
  if (option < 0 || option >= static_cast<int>(kit().options.size())) {
    return wk_detail::fail(wk_error::kBadArgument);
  }
  kit().options[option] = value;
  return wk_error::kNone;
}

int wk_reset_windows() {
  // Unlike wk_initialise, this keeps the options, the mono mapping and the blink setting.
  for (auto& window : kit().windows) window = wk_detail::KitWindow{};
  kit().form = wk_detail::Form{};
  return wk_error::kNone;
}

}  // namespace shop
