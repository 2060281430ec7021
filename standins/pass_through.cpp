// The suite's other programs outside the thirteen that pass nothing on (the second calculation
// program, the quote and job ticket programs, the schedule print and the due-date and
// hours-available programs) are not part of this system. Each stand-in says so and hands back
// to the menu it belongs to. (The estimate road's NUVELTAS, VEK and VOSKA have stand-ins of
// their own that pass the estimate work file on.)
#include <string>

#include "common/console/console.h"
#include "common/frame/hand_over.h"
#include "standins/standin_frame.h"
#include "standins/standin_screen.h"

#ifndef STANDIN_NAME
#error "STANDIN_NAME names the program this stand-in stands for"
#endif
#ifndef STANDIN_MENU
#error "STANDIN_MENU names the menu it hands back to"
#endif

namespace shop::standins::pass_through {

[[noreturn]] void run() {
  const std::string name = STANDIN_NAME;
  const std::string menu = STANDIN_MENU;
  console().screen().clear();
  print_centred(10, name);
  print_centred(12, "THIS PROGRAM IS NOT PART OF THIS SYSTEM");
  print_centred(14, "Press Any Key to Return to " + menu);
  console().read_key();
  hand_over(menu);
}

}  // namespace shop::standins::pass_through

int main() {
  shop::standins::run_standin({STANDIN_NAME, STANDIN_MENU}, shop::standins::pass_through::run);
}
