#include "standins/standin_screen.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/frame/screen_title.h"
#include "common/frame/startup.h"

namespace shop::standins {

void show_standin_heading() { draw_screen_title(true, false); }

void print_centred(int row, const std::string& text) {
  // Dividing by 2.0 keeps the half of an odd length: 5 characters pass 2.5.
  console().screen().print_at(row, heading_column(text.size() / 2.0), text);
}

}  // namespace shop::standins
