#pragma once
// When a page or screen of the output channel is full: a page of the printer or a file holds
// 60 lines and ends with the shop's form feed; a screen holds 21 and ends with a pause in
// which ESC stops the printing.
#include "shipping/print_control/output_channel.h"

namespace shop::pcf {

constexpr int kConsolePageLines = 21;
constexpr int kPrinterPageLines = 60;

int page_limit(Device device);

// The count that tells the caller to stop printing (ESC at a screen's pause).
constexpr int kStopPrinting = -1;

// Called after lines have been added to line_count. Below the device's limit nothing happens.
// Otherwise line_count := 0 and the page ends: printer_form_feed (no line end) on the printer
// or into the file; on the screen "Press Any Key to Continue, <ESC>=Exit" at row 25, column 20
// and a key, after which the windows are forgotten and the screen cleared, and ESC sets
// line_count to kStopPrinting.
void page_break(int& line_count, OutputChannel& channel);

}  // namespace shop::pcf
