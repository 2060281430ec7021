#include "common/frame/screen_title.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/forms/colours.h"
#include "common/frame/current_program.h"
#include "common/frame/program_variants.h"
#include "common/frame/startup.h"

namespace shop {

int heading_column(double half_length) {
  double column = std::nearbyint(40.0 - half_length);  // the default rounding: half to even
  return std::max(1, static_cast<int>(column));
}

void show_screen_title() {
  const ProgramVariant& variant = program_variant(current_program());
  draw_screen_title(variant.title_sets_colours, variant.title_has_maintenance_line);
}

void draw_screen_title(bool sets_colours, bool maintenance_line) {
  const CommonBlock& block = common_block();
  Screen& screen = console().screen();
  if (sets_colours) forms::use_normal_colours();
  screen.clear();
  int row = 1;
  if (maintenance_line) {
    screen.print_at(1, 30, "SCHEDULED MAINTENANCE");
    row = 2;
  }
  screen.print_at(row, heading_column(heading_half_length()), block.firm_heading());
  screen.print_at(row + 1, 1, std::string(79, '_'));
  screen.new_line();
}

}  // namespace shop
