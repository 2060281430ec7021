// The key-script parser of the scripted console: every key of a script in turn, each read moving
// on in the script, until the script ends or holds a token it does not know.
#include <stdexcept>

#include "common/console/scripted_backend.h"
#include "tests/fuzz/fuzz_input.h"

SHOP_FUZZ_TARGET(key_script) {
  using namespace shop;
  const std::string script = fuzz::text_of(input);
  std::size_t offset = 0;
  try {
    for (;;) {
      const std::size_t before = offset;
      const int key = ScriptedBackend::parse_key(script, offset);
      fuzz::require(offset <= script.size(), "a key read past the end of the script");
      if (key == 0) break;
      fuzz::require(offset > before, "a key read that did not move on in the script");
    }
  } catch (const std::invalid_argument&) {
  }
}
