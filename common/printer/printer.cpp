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
  width_ = width;
}

void Printer::print(std::string_view text) { send(text); }

void Printer::send_control(std::string_view text) { send(text); }

void Printer::tab(int column) {
  if (column < 1) column = 1;
  if (width_ != kUnlimitedWidth && column > width_) column = (column - 1) % width_ + 1;
  if (column < column_) {
    send("\r\n" + std::string(column - 1, ' '));
  } else {
    send(std::string(column - column_, ' '));
  }
}

void Printer::new_line() { send("\r\n"); }

void Printer::close() { destination_.close(); }

void Printer::send(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + 2);
  int column = column_;
  for (const char c : text) {
    if (c == '\r') {
      column = 1;
    } else if (c != '\n') {
      if (width_ != kUnlimitedWidth && column > width_) {
        bytes += "\r\n";
        column = 1;
      }
      ++column;
    }
    bytes.push_back(c);
  }
  if (bytes.empty()) return;
  write_with_retry(bytes);
  column_ = column;
}

void Printer::write_with_retry(const std::string& bytes) {
  std::size_t sent = 0;
  for (;;) {
    // Taken before the try: a malformed test setting is no printer fault to retry.
    const int injected = take_injected_printer_fault();
    try {
      if (injected) {
        throw ShopError(injected, "printer fault (SHOP_PRINTER_FAULTS)");
      }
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
