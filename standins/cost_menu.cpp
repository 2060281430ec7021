// "COST": the job costing menu of the shop, from which the job programs start.
#include "standins/menu_program.h"

int main() {
  shop::standins::run_menu({"COST",
                            "JOB COSTING MENU",
                            {{"ACTUAL HOURS ENTRY", "ACTUAL"},
                             {"JOB ACTIVITY REPORT", "MIRANOK"},
                             {"JOB COSTING AND BILLING", "KORVINE"},
                             {"BOX LABELS", "QUENTARO"},
                             {"PACKING SLIPS", "BRISALON"},
                             {"SORT CUSTOMER FILE", "VOMIREK", 1},
                             {"SORT JOB FILE", "VOMIREK", 2}}});
}
