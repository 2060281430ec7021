// "SCHEDULE": the scheduling menu of the shop.
#include "standins/menu_program.h"

// The order of the entries sets their keys: 1 hands over to DESKORA, 4 to BELMISK. Adding one in
// the middle renumbers those after it.
int main() {
  shop::standins::run_menu({"SCHEDULE",
                            "SCHEDULING MENU",
                            {{"JOB STATUS REPORT", "DESKORA"},
                             {"PRODUCTION SCHEDULE", "PELTRA"},
                             {"SCHEDULED MAINTENANCE", "LUNDARI"},
                             {"HOURS AVAILABLE IN COST CENTERS", "BELMISK"}}});
}
