// ORTELAN's start and its table of screens.
#include "common/block/common_block.h"
#include "common/error/shop_error.h"
#include "common/frame/error_trap.h"
#include "common/records/file_names.h"
#include "estimating/estimate_hand_over.h"
#include "estimating/estimate_work_file.h"
#include "estimating/ortelan/ortelan_session.h"
#include "estimating/selection_code.h"

namespace shop::ortelan {

// Replaces s.part, so changes not yet passed to save_part are lost. number_of_parts is refreshed
// only for part 1, which is why screens load that part before looping over the others.
void Session::load_part(int p) {
  part_number = p;
  part = estimating::load_part_records(work_file, p);
  // Record 1 carries the estimate's number of parts; the other headers repeat it.
  if (p == 1) number_of_parts = part.number_of_parts;
}

// Goes to the slot load_part noted in part_number, so load, change and save have to follow in that
// order.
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
  // A class table without records leaves through shop_parameter_exit, ahead of reading the names.
  if (class_table.record_count_from_length() == 0) shop_parameter_exit();
  s.class_names = read_job_class_names(class_table);
  class_table.close();

  // The class table is closed and the step moved on before the work file is opened, so a failure
  // from here on counts against the work file.
  set_step(step::kWorkFile);
  close_all_files();
  open_work_file(s.work_file);
  s.load_part(1);

  // In part 1 the part number field holds the selection code, not a part number. ortelan_start
  // turns it into the first screen and the current choice; a choice above 0 later makes job
  // classification return to the menu.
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

// Each row ties a Next value to its step and its function, so a new screen needs a row here as
// well as its Next value.
constexpr ScreenRow<Session, Next> kScreens[] = {
    {Next::kSelectionMenu, step::kSelectionMenu, selection_menu},
    {Next::kJobDescription, step::kJobDescription, job_description_screen},
    {Next::kJobClassification, step::kJobClassification, job_classification_screen},
    {Next::kJobSpecifications, step::kJobSpecifications, job_specifications_screen},
    {Next::kPaperPartChooser, step::kPaperPartChooser, paper_part_chooser},
    {Next::kPaperGroup, step::kPaperGroup, paper_group_screen},
    {Next::kPaperSubGroup, step::kPaperSubGroup, paper_sub_group_screen},
    {Next::kStockSize, step::kStockSize, stock_size_screen},
    {Next::kCustomerProvided, step::kCustomerProvided, customer_provided_screen},
    {Next::kPressSize, step::kPressSize, press_size_screen},
    {Next::kPressSheetYield, step::kPressSheetYield, press_sheet_yield_screen},
};

}  // namespace

const ProgramScreens<Session, Next> kProgram{ProgramId::kOrtelan, step::kJobClassTable, start_up,
                                             kScreens};

}  // namespace shop::ortelan
