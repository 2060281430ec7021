#include "common/printer/printer_faults.h"

#include <cstdlib>
#include <string>

#include "common/error/shop_error.h"

namespace shop {

namespace {

struct InjectedFaults {
  bool loaded = false;
  int number = 0;
  int remaining = 0;
};

InjectedFaults& faults() {
  static InjectedFaults injected;
  return injected;
}

// A malformed value is reported at every write, so a mistyped test setting cannot pass unseen.
void load(InjectedFaults& injected) {
  const char* value = std::getenv("SHOP_PRINTER_FAULTS");
  if (!value || !*value) {
    injected = InjectedFaults{true, 0, 0};
    return;
  }
  const std::string text = value;
  const std::size_t colon = text.find(':');
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  const bool number_ok = colon != std::string::npos && end == text.c_str() + colon && number > 0;
  const long count = number_ok ? std::strtol(text.c_str() + colon + 1, &end, 10) : -1;
  if (!number_ok || *end != '\0' || count < 0 || colon + 1 == text.size()) {
    throw ShopError(err::kIllegalFunctionCall, "SHOP_PRINTER_FAULTS must be NUMBER:COUNT: " + text);
  }
  injected = InjectedFaults{true, static_cast<int>(number), static_cast<int>(count)};
}

}  // namespace

int take_injected_printer_fault() {
  InjectedFaults& injected = faults();
  if (!injected.loaded) load(injected);
  if (injected.remaining <= 0) return 0;
  --injected.remaining;
  return injected.number;
}

void reset_injected_printer_faults() { faults() = InjectedFaults{}; }

}  // namespace shop
