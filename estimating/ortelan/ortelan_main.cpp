// ORTELAN, the estimate menu program: the estimate's selection menu and the sections it owns (job
// description, job specifications, paper with the press-sheet yield, job classification); every
// other section is handed to the program that owns it.
#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/frame/error_trap.h"
#include "common/frame/startup.h"
#include "common/records/file_names.h"
#include "estimating/estimate_hand_over.h"
#include "estimating/estimate_work_file.h"
#include "estimating/ortelan/ortelan_session.h"
#include "estimating/selection_code.h"

namespace shop::ortelan {

void Session::load_part(int p) {
  part_number = p;
  part = estimating::load_part_records(work_file, p);
  // Record 1 carries the estimate's number of parts; the other headers repeat it.
  if (p == 1) number_of_parts = part.number_of_parts;
}

void Session::save_part() { estimating::save_part_records(work_file, part_number, part); }

Next start_up(Session& s) {
  using namespace estimating;
  // The trap is armed before the class table is opened, so that a table held by another
  // program is reported as the locked file it is.
  set_step(step::kJobClassTable);
  arm_error_trap();
  close_all_files();
  RecordFile class_table;
  class_table.open(join_path(common_block().table_path(), kJobClassFileName),
                   job_class_record::kLength, OpenKind::Update);
  if (class_table.record_count_from_length() == 0) shop_parameter_exit();
  s.class_names = read_job_class_names(class_table);
  class_table.close();

  set_step(step::kWorkFile);
  close_all_files();
  open_work_file(s.work_file);
  s.load_part(1);

  const OrtelanStart start = ortelan_start(s.part.part_number);
  s.current_choice = start.current_choice;
  switch (start.screen) {
    case OrtelanScreen::kJobDescription: return Next::kJobDescription;
    case OrtelanScreen::kJobSpecifications: return Next::kJobSpecifications;
    case OrtelanScreen::kPaperPartChooser: return Next::kPaperPartChooser;
    case OrtelanScreen::kJobClassification: return Next::kJobClassification;
    case OrtelanScreen::kSelectionMenu: break;
  }
  return Next::kSelectionMenu;
}

namespace {

Next run_screen(Session& s, Next next) {
  switch (next) {
    case Next::kSelectionMenu: return selection_menu(s);
    case Next::kJobDescription: return job_description_screen(s);
    case Next::kJobClassification: return job_classification_screen(s);
    case Next::kJobSpecifications: return job_specifications_screen(s);
    case Next::kPaperPartChooser: return paper_part_chooser(s);
    case Next::kPaperGroup: return paper_group_screen(s);
    case Next::kPaperSubGroup: return paper_sub_group_screen(s);
    case Next::kStockSize: return stock_size_screen(s);
    case Next::kCustomerProvided: return customer_provided_screen(s);
    case Next::kPressSize: return press_size_screen(s);
    case Next::kPressSheetYield: return press_sheet_yield_screen(s);
  }
  return Next::kSelectionMenu;
}

}  // namespace

}  // namespace shop::ortelan

int main() {
  shop::run_program(shop::ProgramId::kOrtelan, [] {
    shop::ortelan::Session session;
    shop::ortelan::Next next = shop::ortelan::start_up(session);
    for (;;) next = shop::ortelan::run_screen(session, next);
  });
}
