#pragma once
// The printer port "LPT1:": the reports, packing slips and labels go out through it.
//
// Lines are built left to right as on the original: the port keeps the print position (the
// column the next character lands in, from 1) and the line width (WIDTH LPRINT, 80 unless
// set). When a line is full a line end is put in before the next character. Line ends are
// CR LF, as the shop's printers expect.
//
// Each call sends its bytes as one piece. A piece that fails leaves the print position as it
// was; with a fault handler set the port asks it what to do, and on a retry sends the same
// piece again, only the part that has not gone out yet, so nothing is printed twice. Without
// a handler the failure is thrown as ShopError (24, 25, 27 or 68, see printer_destination.h).
//
// The destination is opened on the first byte (see printer_destination.h for the choice:
// SHOP_PRINTER, the caller's setting, or the file "LPT1.PRN"). printer_faults.h describes the
// test hook SHOP_PRINTER_FAULTS.
#include <functional>
#include <string>
#include <string_view>

#include "common/error/shop_error.h"
#include "common/printer/line_position.h"
#include "common/printer/printer_destination.h"

namespace shop {

// What the user answered at a program's printer prompt.
enum class PrinterFaultAnswer { kRetry, kAbort };

// Called with the failure of a printer write; the answer decides what the port does next.
using PrinterFaultHandler = std::function<PrinterFaultAnswer(const ShopError&)>;

// Thrown when the fault handler answers kAbort: the printout is abandoned. It is derived from
// nothing (not from std::exception), so no error trap that catches ShopError, or any standard
// exception, takes it by mistake; the program catches it where its printer prompt says to
// continue.
class PrinterAbort {
 public:
  explicit PrinterAbort(int number) : number_(number) {}
  // The printer error that was abandoned.
  int number() const { return number_; }

 private:
  int number_;
};

class Printer {
 public:
  // WIDTH LPRINT 255: no line ends are put in.
  static constexpr int kUnlimitedWidth = LinePosition::kUnlimitedWidth;
  static constexpr int kDefaultWidth = 80;

  Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  // Closes the destination, ignoring a spooler failure.
  ~Printer();

  // The destination setting ("lp", "lp:QUEUE" or a file path; empty for the default). Takes
  // effect when the destination is next opened.
  void set_destination_setting(std::string setting);

  // WIDTH LPRINT n, n from 1 to 255 (255 = unlimited); anything else throws ShopError 5.
  void set_width(int width);
  int width() const { return position_.width(); }

  // The print position: the column the next character is printed in, from 1.
  int column() const { return position_.column(); }

  // Prints the bytes as given. Each byte takes one column; a CR returns to column 1 and an LF
  // leaves the column as it is.
  void print(std::string_view text);

  // Sends one of the shop's printer control texts on the current line, without a line end.
  // The original printed these like any other text and counted every character of them in
  // the print position, so they count here too: a tab after a control text lands as many
  // columns further left on paper as the text has characters, as it did there.
  void send_control(std::string_view text);

  // TAB(column): moves to `column` with blanks. A column left of the print position first
  // starts a new line. A column below 1 counts as 1; one beyond the width is taken modulo
  // the width, as the original did.
  void tab(int column);

  // Ends the line (CR LF); the print position goes back to 1.
  void new_line();

  // Closes the destination: the file is complete, the spooler takes the job. The next byte
  // opens it again. Throws ShopError 25 when the spooler reports a failure.
  void close();

  // The handler asked on a failed write; an empty one makes failures throw ShopError.
  void set_fault_handler(PrinterFaultHandler handler) { fault_handler_ = std::move(handler); }

 private:
  // Sends `text` as one piece, with line ends put in where the width calls for them; the
  // print position moves on only when the whole piece has gone out.
  void send(std::string_view text);
  void write_with_retry(const std::string& bytes);

  PrinterDestination destination_;
  std::string setting_;
  PrinterFaultHandler fault_handler_;
  LinePosition position_{kDefaultWidth};
};

// The current runtime's "LPT1:".
Printer& printer();

// Sets the fault handler of printer(); each printing program installs its printer prompt here.
void set_printer_fault_handler(PrinterFaultHandler handler);

}  // namespace shop
