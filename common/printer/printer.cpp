/*
 * Sends texts, tabs and line ends through one path: lay the bytes out at the current column, write
 * them with retries, and only then move the print position. A failed write goes to the fault
 * handler, whose answer either repeats the loop or abandons the printout. A changed destination
 * setting waits for the next opening, because an open destination is left as it is.
 */
#include "common/printer/printer.h"

#include "common/printer/printer_faults.h"
#include "common/runtime/runtime.h"

namespace shop {

Printer::~Printer() {
  try {
    destination_.close();
  } catch (const ShopError&) {
    // Nothing can be reported this late; the program has finished with the printer.
  }
}

void Printer::set_destination_setting(std::string setting) { setting_ = std::move(setting); }

void Printer::set_width(int width) {
  if (width < 1 || width > kUnlimitedWidth) {
    throw ShopError(err::kIllegalFunctionCall, "printer width out of range");
  }
  position_.set_width(width);
}

void Printer::print(std::string_view text) { send(text); }

void Printer::send_control(std::string_view text) { send(text); }

void Printer::tab(int column) { send(position_.tab_text(column)); }

void Printer::new_line() { send(LinePosition::kLineEnd); }

void Printer::close() { destination_.close(); }

void Printer::send(std::string_view text) {
  const LinePosition::Laid laid = position_.lay_out(text);
  if (laid.bytes.empty()) return;
  write_with_retry(laid.bytes);
  position_.move_to(laid.column);
}

void Printer::write_with_retry(const std::string& bytes) {
  // Kept outside the loop: if 30 of 100 bytes went out before the failure, the retry starts with
  // the 31st.
  std::size_t sent = 0;
  for (;;) {
    // Taken before the try: a malformed test setting is no printer fault to retry.
    const int injected = take_injected_printer_fault();
    try {
      if (injected) {
        throw ShopError(injected, "printer fault (SHOP_PRINTER_FAULTS)");
      }
      // Repeated on each attempt because a broken pipe closes the destination; it returns at once
      // when the destination is still open.
      destination_.open(setting_);
      while (sent < bytes.size()) {
        sent += destination_.write_some(bytes.data() + sent, bytes.size() - sent);
      }
      return;
    } catch (const ShopError& error) {
      if (!fault_handler_) throw;
      if (fault_handler_(error) == PrinterFaultAnswer::kAbort) throw PrinterAbort(error.number());
    }
  }
}

Printer& printer() { return runtime().printer; }

void set_printer_fault_handler(PrinterFaultHandler handler) {
  printer().set_fault_handler(std::move(handler));
}

}  // namespace shop
