#pragma once
// The estimate menu program's working state while it runs, and its screens. Each screen is a
// function that runs until the user leaves it and returns the screen that comes next; leaving
// the program (a hand-over) does not return. The screens are the rows of kProgram, which the
// screen runner runs (common/runner/screen_runner.h). Everything that must outlive the run is in
// the estimate work file.
#include <optional>
#include <string>

#include "common/forms/change_menu.h"
#include "common/records/record_file.h"
#include "common/runner/screen_runner.h"
#include "estimating/estimate_part.h"
#include "estimating/shop_tables.h"

namespace shop::ortelan {

using estimating::EstimatePart;

enum class Next {
  kSelectionMenu,
  kJobDescription,
  kJobClassification,
  kJobSpecifications,
  kPaperPartChooser,
  kPaperGroup,
  kPaperSubGroup,
  kStockSize,
  kCustomerProvided,
  kPressSize,
  kPressSheetYield,
};

// The steps shown as the "IN LINE" number when an error stops the program.
namespace step {
constexpr int kJobClassTable = 110;
constexpr int kWorkFile = 120;
constexpr int kSelectionMenu = 200;
constexpr int kJobDescription = 300;
constexpr int kJobClassification = 400;
constexpr int kJobSpecifications = 500;
constexpr int kPaperPartChooser = 600;
constexpr int kPaperGroup = 610;
constexpr int kPaperSubGroup = 620;
constexpr int kStockSize = 630;
constexpr int kCustomerProvided = 640;
constexpr int kPressSize = 650;
constexpr int kPressSheetYield = 700;
constexpr int kDutchCutInstructions = 710;
}  // namespace step

struct Session {
  RecordFile work_file;               // the estimate work file
  RecordFile paper_table;             // "PAPER.EST"
  RecordFile sizes_table;             // "SIZES.EST"
  estimating::JobClassNames class_names;
  std::optional<estimating::PaperGroupNames> group_names;  // read once per run
  int number_of_parts = 1;
  // 0 in the all-sections run, 1-3 while a single section runs.
  int current_choice = 0;
  // The part whose values are held, between its load and its save.
  int part_number = 1;
  EstimatePart part;

  bool all_sections_run() const { return current_choice == 0; }
  // Loads part p into `part`; part 1 also gives the number of parts.
  void load_part(int p);
  // Saves `part` as part `part_number`.
  void save_part();
};

// The program: its start (the first screen for the code found in the work file) and its screens.
extern const ProgramScreens<Session, Next> kProgram;
Next start_up(Session& session);

Next selection_menu(Session& session);
Next job_description_screen(Session& session);
Next job_classification_screen(Session& session);
Next job_specifications_screen(Session& session);
Next paper_part_chooser(Session& session);
Next paper_group_screen(Session& session);
Next paper_sub_group_screen(Session& session);
Next stock_size_screen(Session& session);
Next customer_provided_screen(Session& session);
Next press_size_screen(Session& session);
Next press_sheet_yield_screen(Session& session);

// How a paper screen's change menu is left: ESC saves the part and goes to the selection menu,
// F5 goes to `previous`, ENTER to `next`.
Next after_paper_menu(Session& session, forms::MenuAnswer answer, Next previous, Next next);

// Where the paper section goes back to with F5 from its first screens, and where a part's paper
// ends: both depend on the number of parts and on the run.
Next back_from_paper_group(const Session& session);
Next after_paper_part(const Session& session);

}  // namespace shop::ortelan
