#pragma once
// How the stand-ins for the shop's programs outside the suite run: the kit's opening without the
// suite's variant table (they are none of the thirteen), one screen of their own, and one way a
// failure is reported.
#include <functional>
#include <string_view>

namespace shop::standins {

struct Standin {
  std::string_view name;  // the shop's name for it ("VEK"), in the screen dumps
  std::string_view menu;  // the menu a failure goes back to; empty for a menu itself
};

// The block received by hand-over (or filled from the settings), the name in the screen dumps,
// the block's colours settled; then body. A failure in it (a ShopError; any other standard
// exception counts as error 51) shows "ERROR n: what" on rows 22 to 24, with the locked-file
// line for error 70, waits for a key and hands over to the menu, or ends the chain (status 1)
// when the stand-in is a menu. When body returns the chain ends (status 0). Nothing escapes it
// (run_to_the_end): a carrier that cannot be written ends the chain with status 5 after the
// hand-over has said so on the screen. Does not return.
[[noreturn]] void run_standin(const Standin& standin, const std::function<void()>& body);

}  // namespace shop::standins
