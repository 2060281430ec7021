/*
 * Draws the bindery screens' header from a PartHeader and sorts the key that ended an entry into
 * the meanings the prompts act on.
 */
#include "estimating/bindery/screen_pieces.h"

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/forms/colours.h"
#include "estimating/estimate_screen.h"

namespace shop::haskiro {

void show_press_stock_header(int part, const PartHeader& header) {
  forms::use_normal_colours();
  console().screen().clear();
  // The sizes are passed on unscaled, so the PartHeader must already hold them in inches.
  estimating::show_press_stock_header(
      1, {part, header.final_quantity, header.final_size_first, header.final_size_second,
          header.paper_description, header.stock_across, header.stock_with, header.description});
}

PromptEnd prompt_end(const FieldEntry& entry) {
  if (entry.key == keys::kEsc) return PromptEnd::kEsc;
  if (entry.key == keys::kF5) return PromptEnd::kPrevious;
  return PromptEnd::kText;
}

bool ended_by_f9(const FieldEntry& entry) { return entry.key == keys::kF9; }

}  // namespace shop::haskiro
