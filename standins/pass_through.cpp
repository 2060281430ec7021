// The suite's other programs outside the thirteen that pass nothing on (the second calculation
// program, the quote and job ticket programs, the schedule print and the due-date and
// hours-available programs) are not part of this system. Each stand-in says so and hands back
// to the menu it belongs to. (The estimate road's NUVELTAS, VEK and VOSKA have stand-ins of
// their own that pass the estimate work file on.)
#include <string>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/frame/hand_over.h"
#include "common/frame/startup.h"
#include "standins/standin_screen.h"

#ifndef STANDIN_NAME
#error "STANDIN_NAME names the program this stand-in stands for"
#endif
#ifndef STANDIN_MENU
#error "STANDIN_MENU names the menu it hands back to"
#endif

int main() {
  using namespace shop;
  const std::string name = STANDIN_NAME;
  const std::string menu = STANDIN_MENU;
  load_block_at_start();
  console().set_program_name(name);
  Screen& screen = console().screen();
  screen.clear();
  std::string line1 = name;
  std::string line2 = "THIS PROGRAM IS NOT PART OF THIS SYSTEM";
  std::string line3 = "Press Any Key to Return to " + menu;
  standins::print_centred(10, line1);
  standins::print_centred(12, line2);
  standins::print_centred(14, line3);
  console().read_key();
  hand_over(menu);
}
