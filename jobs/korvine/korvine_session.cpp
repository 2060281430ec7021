/*
 * Prepares the session before the first job prompt: the print choice, the job file with its index,
 * the rates and, if the shop uses it, the paper inventory. The order matters, because the index is
 * read from the open job file and the inventory depends on the rates.
 */
#include "jobs/korvine/korvine_session.h"

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/forms/colours.h"
#include "common/forms/prompt_line.h"
#include "common/records/file_handles.h"
#include "common/records/file_names.h"
#include "common/records/job_file_record.h"
#include "jobs/korvine/korvine_steps.h"

namespace shop::korvine {

namespace {
constexpr int kJobFileHandle = 1;
}  // namespace

bool costed_status(char status) { return status_included_by(ProgramId::kKorvine, status); }

void open_job_file(Session& session) {
  set_step(step::kJobFile);
  // This closes the files on every handle, so it has to come before the inventory files are
  // opened.
  close_all_files();
  RecordFile& job_file = file_handle(kJobFileHandle);
  job_file.open(join_path(common_block().data_path(), kJobFileName), kJobFileRecordLength, OpenKind::Update);
  session.job_file = &job_file;
}

void costing_start(Session& session) {
  Screen& screen = console().screen();
  forms::use_normal_colours();
  screen.clear();
  const FieldEntry answer = forms::ask({"PRINT-OUT RESULTS OF INPUT? (Y/N)--->", 10, 10}, 1);
  // Any other answer, an empty one included, leaves printing off.
  session.print_results = answer.text == "Y";

  screen.clear();
  forms::print_reversed_at(10, 15, "  READING FILES -- Please Be Patient  ");

  open_job_file(session);
  set_step(step::kJobIndex);
  session.job_index = job_part_index(*session.job_file, costed_status);
  session.rates = read_costing_rates(common_block());
  if (session.rates.sheets_per_inventory_unit > 0) {
    set_step(step::kInventory);
    // May set the sheets rate in session.rates back to 0 when the inventory files hold nothing
    // usable.
    open_inventory(session.inventory, session.rates);
  }
}

}  // namespace shop::korvine
