// "COST": the job costing menu of the shop, from which the job programs start. The job costing
// program receives the shop's rates (COSTRATE.TXT) in its block.
#include "common/block/costing_rates_file.h"
#include "standins/menu_program.h"

int main() {
  shop::standins::run_menu({"COST",
                            "JOB COSTING MENU",
                            {{"ACTUAL HOURS ENTRY", "ACTUAL"},
                             {"JOB ACTIVITY REPORT", "MIRANOK"},
                             {"JOB COSTING AND BILLING", "KORVINE", 0, shop::fill_block_from_costing_rates},
                             {"BOX LABELS", "QUENTARO"},
                             {"PACKING SLIPS", "BRISALON"},
                             {"SORT CUSTOMER FILE", "VOMIREK", 1},
                             {"SORT JOB FILE", "VOMIREK", 2}}});
}
