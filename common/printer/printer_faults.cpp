/*
 * Reads SHOP_PRINTER_FAULTS at the first write attempt and hands its error number to one attempt
 * after another until the count is used up. What is left is kept in the runtime, where the loaded
 * flag decides whether the variable is read again. The start-up check shares the parser and the
 * refusal text but stores nothing, so it uses up no fault.
 */
#include "common/printer/printer_faults.h"

#include <charconv>
#include <string>

#include "common/error/shop_error.h"
#include "common/runtime/runtime.h"

namespace shop {

namespace {

PrinterFaultState& faults() { return runtime().printer_faults; }

// Decimal digits only (no sign, no blanks), within an int.
std::optional<int> whole_number(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Parsing stops at the first character that does not fit, so "3x" is caught by the end test. A
  // minus sign is accepted by from_chars, hence the separate test, which refuses even "-0".
  if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-') {
    return std::nullopt;
  }
  return value;
}

std::string setting_text() { return env().variable(kEnvPrinterFaults).value_or(""); }

std::string refusal(const std::string& text) {
  return std::string(kEnvPrinterFaults) +
         " must be a printer error (24, 25, 27 or 68), a colon and a count of writes, not '" + text +
         "'";
}

// A malformed value is reported at every write, so a mistyped test setting cannot pass unseen.
void load(PrinterFaultState& injected) {
  const std::string text = setting_text();
  if (text.empty()) {
    // Marked as loaded with nothing to inject, so later writes do not look the variable up again.
    injected = PrinterFaultState{true, 0, 0};
    return;
  }
  const std::optional<PrinterFaultState> read = parse_printer_faults(text);
  // Thrown before the state is assigned, so loaded stays false and the next write parses the text
  // again.
  if (!read) throw ShopError(err::kIllegalFunctionCall, refusal(text));
  injected = *read;
}

}  // namespace

std::optional<PrinterFaultState> parse_printer_faults(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::optional<int> number = whole_number(text.substr(0, colon));
  // A second colon falls into the count and fails there: "25:1:2" is refused.
  const std::optional<int> count = whole_number(text.substr(colon + 1));
  if (!number || !count || !is_printer_error(*number)) return std::nullopt;
  return PrinterFaultState{true, *number, *count};
}

std::optional<std::string> printer_faults_setting_error() {
  const std::string text = setting_text();
  if (text.empty() || parse_printer_faults(text)) return std::nullopt;
  return refusal(text);
}

int take_injected_printer_fault() {
  PrinterFaultState& injected = faults();
  if (!injected.loaded) load(injected);
  // With "25:2" the first two attempts return 25 and the third returns 0.
  if (injected.remaining <= 0) return 0;
  --injected.remaining;
  return injected.number;
}

void reset_injected_printer_faults() { faults() = PrinterFaultState{}; }

}  // namespace shop
