// VEK, the estimate sections program (typesetting, camera and proofs, plates and stripping,
// inks). The stand-in shows its name and passes the estimate on: the all-sections run goes on to
// the bindery program with code 0, or back to the job class with -7 (F5); a single section goes
// back to the estimate menu program's selection menu; code 11 goes back to its job description.
#include <string>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "common/records/job_file_record.h"
#include "common/records/record_file.h"
#include "estimating/estimate_hand_over.h"
#include "estimating/estimate_work_file.h"
#include "estimating/selection_code.h"
#include "standins/estimate_standin.h"

namespace shop::standins::vek {

namespace {

using namespace shop::estimating;

std::string section_name(int code) {
  switch (code) {
    case selection_code::kTypesetting: return "TYPESETTING";
    case selection_code::kCameraAndProofs: return "CAMERA  &  PROOFS";
    case selection_code::kPlatesAndStripping: return "PLATES  &  STRIPPING";
    case selection_code::kInks: return "INKS";
    default: return "";
  }
}

// The code stored in record 1, and the estimate handed to the program.
[[noreturn]] void pass_on(RecordFile& work, int code, std::string_view program) {
  chain_to_section_owner(work, code, program);
}

}  // namespace

[[noreturn]] void run() {
  RecordFile work;
  work.open(work_file_full_name(), kJobFileRecordLength, OpenKind::Update);
  const int code = read_selection_code(work);
  if (code == selection_code::kAllSections || code < 0) {
    show_estimate_standin(
        "VEK", {"TYPESETTING, CAMERA & PROOFS, PLATES & STRIPPING, INKS", "",
                "ALL SECTIONS IN ORDER"});
    console().screen().print_at(
        23, 1, "<ENTER>=NEXT (BINDERY), <F5>=PREVIOUS (JOB CLASS), <ESC>=SELECTION MENU-->");
    for (;;) {
      const int key = console().read_key();
      if (key == keys::kEnter) pass_on(work, selection_code::kAllSections, kHaskiro);
      if (key == keys::kF5) pass_on(work, selection_code::kBackFromNext, kOrtelan);
      // The menu opens for a code of this program's own sections.
      if (key == keys::kEsc) pass_on(work, selection_code::kTypesetting, kOrtelan);
    }
  }
  if (code >= selection_code::kTypesetting && code <= selection_code::kInks) {
    show_estimate_standin("VEK", {section_name(code)});
    console().screen().print_at(23, 1, "Press Any Key to Return to the SELECTION MENU");
    console().read_key();
  }
  // 11 opens the job description there; other codes are the estimate menu program's to read.
  pass_on(work, code, kOrtelan);
}

}  // namespace shop::standins::vek

int main() {
  shop::standins::run_standin(shop::standins::estimate_standin("VEK"), shop::standins::vek::run);
}
