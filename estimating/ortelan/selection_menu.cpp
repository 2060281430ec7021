// The estimate's SELECTION MENU in the estimate menu program: job specifications, paper and job
// class, and the job description (11), are run here; the others are handed to their program.
#include "estimating/selection_menu.h"

#include "estimating/ortelan/ortelan_session.h"
#include "estimating/selection_code.h"

namespace shop::ortelan {

namespace {

using namespace estimating::selection_code;

bool is_own_section(int code) {
  return code == kAllSections || code == kJobSpecifications || code == kPaper || code == kJobClass ||
         code == kChangeStocks;
}

constexpr estimating::SelectionRoutes kRoutes{kAllSections, is_own_section,
                                              estimating::ortelan_section_owner};

}  // namespace

Next selection_menu(Session& s) {
  const int code = estimating::selection_menu(s.work_file, kRoutes);
  if (code == kChangeStocks) return Next::kJobDescription;
  s.current_choice = code;
  switch (code) {
    case kJobSpecifications: return Next::kJobSpecifications;
    case kPaper: return Next::kPaperPartChooser;
    case kJobClass: return Next::kJobClassification;
    default: return Next::kJobSpecifications;  // all sections, from the job specifications
  }
}

}  // namespace shop::ortelan
