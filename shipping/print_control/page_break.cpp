/*
 * Ends a page once the caller's line count reaches the device's limit, and answers through that
 * same count: 0 to go on, negative to stop.
 */
#include "shipping/print_control/page_break.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/window_kit/window_kit.h"

namespace shop::pcf {

int page_limit(Device device) {
  return device == Device::kConsole ? kConsolePageLines : kPrinterPageLines;
}

void page_break(int& line_count, OutputChannel& channel) {
  // Reaching the limit is enough: on the screen 20 lines pass and 21 pause.
  if (line_count < page_limit(channel.device())) return;
  line_count = 0;
  if (channel.device() != Device::kConsole) {
    channel.send_control(common_block().printer_form_feed());
    return;
  }
  Screen& screen = console().screen();
  screen.print_at(25, 20, "Press Any Key to Continue, <ESC>=Exit");
  if (console().read_key() == keys::kEsc) line_count = kStopPrinting;
  wk_reset_windows();
  screen.clear();
}

}  // namespace shop::pcf
