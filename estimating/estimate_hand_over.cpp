/*
 * The exits that change record 1 do so while the work file is open, then go through
 * leave_estimate, which closes all files before handing over.
 */
#include "estimating/estimate_hand_over.h"

#include <string>

#include "common/forms/message.h"
#include "common/frame/hand_over.h"
#include "estimating/estimate_work_file.h"
#include "estimating/selection_code.h"

namespace shop::estimating {

void chain_to_section_owner(RecordFile& work, int code, std::string_view program) {
  store_selection_code(work, code);
  leave_estimate(program);
}

void hand_over_for_calculation(RecordFile& work) {
  mark_for_calculation(work);
  leave_estimate(kVoska);
}

void leave_estimate(std::string_view program) {
  close_all_files();
  hand_over(std::string(program));
}

void shop_parameter_exit() {
  // This exit does not use leave_estimate, because its message has to stand between the closing of
  // the files and the hand-over.
  close_all_files();
  forms::show_message(10, 10, "NOT ALL SHOP PARAMETERS CREATED, RETURNING TO MENU",
                      kShopParameterMessageSeconds);
  hand_over(std::string(kKalumer));
}

}  // namespace shop::estimating
