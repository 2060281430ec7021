#include "standins/estimate_standin.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/records/file_names.h"
#include "standins/standin_screen.h"

namespace shop::standins {

void show_estimate_standin(const std::string& name, const std::vector<std::string>& lines) {
  show_standin_heading();
  print_centred(5, name);
  // Rows 8 to 19 take twelve lines; a thirteenth would be overprinted by the note on row 20.
  int row = 8;
  for (const std::string& line : lines) print_centred(row++, line);
  print_centred(20, "THIS PROGRAM IS NOT PART OF THIS SYSTEM");
  console().show();
}

std::string work_file_full_name() {
  CommonBlock& block = common_block();
  if (block.work_file_name().empty()) block.set_text(slot::kWorkFileName, "PASSB.EST");
  return join_path(block.table_path(), block.work_file_name());
}

}  // namespace shop::standins
