/*
 * Turns a section code into the screen a program opens on, or into the name of the program that
 * owns the section; the functions work on the number alone and keep no state.
 */
#include "estimating/selection_code.h"

namespace shop::estimating {

OrtelanStart ortelan_start(int code) {
  using namespace selection_code;
  // Negative codes name no single section, so they are settled before the switch: -7 opens job
  // classification, -1 job specifications, both with choice 0.
  if (code < 0) {
    return {code == kBackFromNext ? OrtelanScreen::kJobClassification
                                  : OrtelanScreen::kJobSpecifications,
            kAllSections};
  }
  switch (code) {
    case kAllSections:
    case kChangeStocks: return {OrtelanScreen::kJobDescription, kAllSections};
    case kJobSpecifications: return {OrtelanScreen::kJobSpecifications, code};
    case kPaper: return {OrtelanScreen::kPaperPartChooser, code};
    case kJobClass: return {OrtelanScreen::kJobClassification, code};
    default: return {OrtelanScreen::kSelectionMenu, kAllSections};
  }
}

std::string_view ortelan_section_owner(int code) {
  using namespace selection_code;
  // Codes 1 to 3, 10, 11 and negative ones match neither test and give an empty view, which
  // callers must check for.
  if (code == kAllSections || (code >= kTypesetting && code <= kInks)) return kVek;
  if (code == kBindery || code == kExtraCharges) return kHaskiro;
  return {};
}

std::string_view haskiro_section_owner(int code) {
  using namespace selection_code;
  // Has to come before the test for negative codes, or -1 would go to VEK.
  if (code == kAllFromStart) return kOrtelan;
  if (code < 0) return kVek;
  if (code <= kJobClass) return kOrtelan;
  return kVek;
}

}  // namespace shop::estimating
