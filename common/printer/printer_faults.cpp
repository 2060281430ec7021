#include "common/printer/printer_faults.h"

#include <cstdlib>
#include <string>

#include "common/error/shop_error.h"
#include "common/runtime/runtime.h"

namespace shop {

namespace {

PrinterFaultState& faults() { return runtime().printer_faults; }

// A malformed value is reported at every write, so a mistyped test setting cannot pass unseen.
void load(PrinterFaultState& injected) {
  const std::string text = env().variable("SHOP_PRINTER_FAULTS").value_or("");
  if (text.empty()) {
    injected = PrinterFaultState{true, 0, 0};
    return;
  }
  const std::size_t colon = text.find(':');
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  const bool number_ok = colon != std::string::npos && end == text.c_str() + colon && number > 0;
  const long count = number_ok ? std::strtol(text.c_str() + colon + 1, &end, 10) : -1;
  if (!number_ok || *end != '\0' || count < 0 || colon + 1 == text.size()) {
    throw ShopError(err::kIllegalFunctionCall, "SHOP_PRINTER_FAULTS must be NUMBER:COUNT: " + text);
  }
  injected = PrinterFaultState{true, static_cast<int>(number), static_cast<int>(count)};
}

}  // namespace

int take_injected_printer_fault() {
  PrinterFaultState& injected = faults();
  if (!injected.loaded) load(injected);
  if (injected.remaining <= 0) return 0;
  --injected.remaining;
  return injected.number;
}

void reset_injected_printer_faults() { faults() = PrinterFaultState{}; }

}  // namespace shop
