#pragma once
// Output channel 10 of the print-control module: the text stream a printing program writes its
// labels to, opened on the printer "LPT1:", the screen "CONS:" or a file the user names. Lines
// are built left to right as on the printer (line_position.h), 132 characters wide on the
// printer and in a file, 80 on the screen.
//
// The shop's printer control texts belong to the printer: on "LPT1:" and in a file they go out
// as they are, the screen never gets them (they would show as stray characters), and nothing
// written to the screen or a file reaches "LPT1:".
#include <string>
#include <string_view>

#include "common/printer/line_position.h"
#include "common/records/record_file.h"

namespace shop::pcf {

enum class Device { kPrinter, kConsole, kFile };

inline constexpr std::string_view kPrinterDevice = "LPT1:";
inline constexpr std::string_view kConsoleDevice = "CONS:";

// "LPT1:" and "CONS:" (in any letter case) are the devices; every other name is a file.
Device device_of(std::string_view name);

class OutputChannel {
 public:
  static constexpr int kConsoleWidth = 80;
  static constexpr int kPrinterWidth = 132;

  // Opens the channel on `name` (closing it first): the printer, the screen at its cursor, or
  // the file, created or emptied, opened for output with sharing allowed (record_file.h; a
  // file that cannot be opened raises its ShopError). Then sends printer_init, printer_wide_a
  // and printer_wide_b, one after the other with no line end, and sets the width.
  void open(const std::string& name);
  // The printer's output goes out (a spooler takes its job), a file is complete.
  void close();
  bool is_open() const { return open_; }

  Device device() const { return device_; }
  const std::string& name() const { return name_; }
  int width() const { return position_.width(); }

  void print(std::string_view text);
  // TAB(column), as on the printer.
  void tab(int column);
  void new_line();
  // A printer control text, on the current line without a line end: on the printer and into a
  // file; nothing on the screen.
  void send_control(std::string_view text);

 private:
  void send(std::string_view text);

  bool open_ = false;
  Device device_ = Device::kPrinter;
  std::string name_;
  RecordFile file_;  // the file; closed with all files at a hand-over
  LinePosition position_{kPrinterWidth};  // the screen's and the file's print position
};

}  // namespace shop::pcf
