// NUVELTAS, the estimate start: a fresh estimate of one part in the work file, code 0, and on to
// the estimate menu program, which begins with the job description.
//
// The work file is opened under the sharing rules before anything is replaced: while another
// program holds it (an estimate open in another window) the start fails with error 70 and the
// file stays as it is. An estimate already in the file is replaced only when the user says so;
// "N" (or ESC) keeps it and goes back to the estimating menu. The fresh estimate replaces the
// file whole: the old estimate stays until the new one is complete.
#include "standins/nuveltas.h"

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/records/file_replacement.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "estimating/estimate_hand_over.h"
#include "estimating/estimate_work_file.h"
#include "estimating/selection_code.h"
#include "standins/estimate_standin.h"
#include "standins/standin_screen.h"

namespace shop::standins::nuveltas {

namespace {

// True for "Y", false for "N" or ESC; other keys are not taken.
bool replace_confirmed() {
  print_centred(14, "REPLACE THE ESTIMATE IN THE WORK FILE? (Y/N)");
  for (;;) {
    const int key = console().read_key();
    if (key == 'Y' || key == 'y') return true;
    if (key == 'N' || key == 'n' || key == keys::kEsc) return false;
  }
}

// Opens the work file (refused with 70 while another program holds it) and, when it already
// holds an estimate, asks before it is replaced. False: the user keeps the estimate.
bool may_replace_work_file(const std::string& name) {
  RecordFile work;
  work.open(name, kJobFileRecordLength, OpenKind::Update);
  const bool holds_estimate = work.record_count_from_length() > 0;
  const bool replace = !holds_estimate || replace_confirmed();
  work.close();
  return replace;
}

// Written whole beside the old file and renamed over it, so that a start stopped anywhere (a
// full disk, a kill) leaves the old estimate as it was; the rename is refused (70) should
// another program have opened the file since.
void write_fresh_work_file(const std::string& name) {
  FileReplacement fresh(name, kJobFileRecordLength);
  estimating::write_fresh_estimate(fresh.file());
  fresh.commit();
}

}  // namespace

void run() {
  show_estimate_standin("NUVELTAS", {"NEW ESTIMATE", "STARTING A FRESH ESTIMATE"});
  const std::string name = work_file_full_name();
  if (!may_replace_work_file(name)) estimating::leave_estimate(estimating::kKalumer);
  write_fresh_work_file(name);
  estimating::leave_estimate(estimating::kOrtelan);
}

}  // namespace shop::standins::nuveltas
