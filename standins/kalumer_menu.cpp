// KALUMER: the estimating menu of the shop.
#include "standins/menu_program.h"

// The order of the entries sets their keys: 1 starts NUVELTAS, 5 starts TALVERO. No entry asks for
// a sort selector or a prepare step.
int main() {
  shop::standins::run_menu({"KALUMER",
                            "ESTIMATING MENU",
                            {{"NEW ESTIMATE", "NUVELTAS"},
                             {"ESTIMATE SECTIONS", "ORTELAN"},
                             {"BINDERY AND EXTRA CHARGES", "HASKIRO"},
                             {"QUOTE LOOK-UP", "FENDRIMA"},
                             {"HISTORY LOOK-UP", "TALVERO"}}});
}
