/*
 * Sends one stream of text to the printer, the screen or a file, as chosen by the name given at
 * opening. Printer output goes straight to the printer object, while screen and file output passes
 * through a shared line position that lays out the text and follows the column. Opening comes
 * first, because it sets the device and the width that the later calls rely on.
 */
#include "shipping/print_control/output_channel.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/console/screen_scroll.h"
#include "common/printer/printer.h"
#include "common/records/file_names.h"

namespace shop::pcf {

namespace {

// Bytes on the screen at the cursor: a CR LF is a line end, which scrolls the screen at its
// bottom row, as "CONS:" did.
void show_on_screen(std::string_view bytes) {
  Screen& screen = console().screen();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The pair is recognised only within one call; a CR without its LF behind it is printed as a
    // character.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      new_line_scrolling(screen, 1, Screen::kRows);
      ++i;
    } else {
      screen.print(bytes.substr(i, 1));
    }
  }
}

}  // namespace

Device device_of(std::string_view name) {
  if (same_name_ignoring_case(name, kPrinterDevice)) return Device::kPrinter;
  if (same_name_ignoring_case(name, kConsoleDevice)) return Device::kConsole;
  return Device::kFile;
}

void OutputChannel::open(const std::string& name) {
  // Must come before device_ changes, because close() uses it to decide whether the printer or the
  // file is to be closed.
  close();
  device_ = device_of(name);
  name_ = name;
  if (device_ == Device::kFile) file_.open(name, 0, OpenKind::Output);
  // Set only after the file has opened: if that raises an error, the channel still counts as
  // closed.
  open_ = true;
  const int width = device_ == Device::kConsole ? kConsoleWidth : kPrinterWidth;
  if (device_ == Device::kPrinter) printer().set_width(width);
  // A fresh position has to be in place before the control texts, which for a file are laid out
  // through it.
  position_ = LinePosition(width);
  const CommonBlock& block = common_block();
  for (const std::string& control :
       {block.printer_init(), block.printer_wide_a(), block.printer_wide_b()}) {
    send_control(control);
  }
}

void OutputChannel::close() {
  if (!open_) return;
  open_ = false;
  if (device_ == Device::kPrinter) printer().close();
  if (device_ == Device::kFile) file_.close();
}

void OutputChannel::print(std::string_view text) {
  if (device_ == Device::kPrinter) {
    printer().print(text);
  } else {
    send(text);
  }
}

void OutputChannel::tab(int column) {
  if (device_ == Device::kPrinter) {
    printer().tab(column);
  } else {
    send(position_.tab_text(column));
  }
}

void OutputChannel::new_line() {
  if (device_ == Device::kPrinter) {
    printer().new_line();
  } else {
    send(LinePosition::kLineEnd);
  }
}

void OutputChannel::send_control(std::string_view text) {
  switch (device_) {
    case Device::kPrinter:
      printer().send_control(text);
      break;
    case Device::kFile:
      send(text);
      break;
    case Device::kConsole:
      break;
  }
}

void OutputChannel::send(std::string_view text) {
  const LinePosition::Laid laid = position_.lay_out(text);
  if (laid.bytes.empty()) return;
  if (device_ == Device::kFile) {
    file_.write_text(laid.bytes);
  } else {
    show_on_screen(laid.bytes);
  }
  // Moved only after the bytes are out, so a write that raises an error leaves the column
  // unchanged.
  position_.move_to(laid.column);
}

}  // namespace shop::pcf
