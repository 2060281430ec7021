#include "standins/standin_screen.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/frame/screen_title.h"
#include "common/frame/startup.h"

namespace shop::standins {

void show_standin_heading() {
  const CommonBlock& block = common_block();
  Screen& screen = console().screen();
  screen.set_colors(static_cast<int>(block.screen_foreground()),
                    static_cast<int>(block.screen_background()));
  screen.clear();
  screen.print_at(1, heading_column(heading_half_length()), block.firm_heading());
  screen.print_at(2, 1, std::string(79, '_'));
}

void print_centred(int row, const std::string& text) {
  console().screen().print_at(row, heading_column(text.size() / 2.0), text);
}

}  // namespace shop::standins
