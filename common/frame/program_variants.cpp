#include "common/frame/program_variants.h"

#include <array>

namespace shop {

namespace {

using P = ProgramId;
using A = AccessTest;
using PP = PrinterPrompt;
using C = Continuation;
using T = TrapCourse;

// id, kit, cls, access, name, work file, armed, data path, slots,
// title colours, maintenance line,
// trap cls, trap colours, locked line, printer prompt, small a, abort to, disk, 53 line, stamp,
// course, menu
constexpr std::array<ProgramVariant, kProgramCount> kVariants = {{
    {P::kVomirek, false, false, A::kSorter, false, false, true, true, 29,
     false, false,
     true, false, false, PP::kNone, false, C::kHandOverToMenu, false, false, false,
     T::kPauseThenEnd, ""},
    {P::kOrtelan, true, true, A::kNone, true, true, false, false, 31,
     true, false,
     false, false, true, PP::kNone, false, C::kHandOverToMenu, false, false, false,
     T::kKeyThenMenu, "KALUMER"},
    {P::kHaskiro, true, true, A::kSuiteValue, true, true, true, false, 31,
     false, false,
     false, false, true, PP::kNone, false, C::kHandOverToMenu, false, false, false,
     T::kKeyThenMenu, "KALUMER"},
    {P::kActual, true, true, A::kSuiteValue, true, false, true, false, 31,
     true, false,
     true, false, true, PP::kCorrectThenEnter, false, C::kHandOverToMenu, false, false, false,
     T::kKeyThenMenu, "COST"},
    {P::kDeskora, true, true, A::kSuiteValue, true, false, true, false, 31,
     true, false,
     true, true, true, PP::kCheckPrinterOut, true, C::kJobStatusMenu, false, false, false,
     T::kKeyThenMenu, "SCHEDULE"},
    {P::kMiranok, true, true, A::kSuiteValue, true, false, true, false, 31,
     true, false,
     true, true, true, PP::kCorrectThenEnter, false, C::kExitStep, false, false, false,
     T::kKeyThenMenu, "COST"},
    {P::kKorvine, true, true, A::kNone, false, false, true, false, 31,
     false, false,
     true, false, true, PP::kWhenReady, false, C::kAfterBillingPrintout, false, true, false,
     T::kKeyThenMenu, "COST"},
    {P::kPeltra, true, true, A::kSuiteValue, true, false, true, false, 77,
     true, false,
     true, false, true, PP::kNone, false, C::kHandOverToMenu, false, false, true,
     T::kKeyThenMenu, "SCHEDULE"},
    {P::kLundari, true, true, A::kSuiteValue, true, false, true, false, 31,
     true, true,
     true, false, true, PP::kNone, false, C::kHandOverToMenu, false, false, false,
     T::kKeyThenMenu, "SCHEDULE"},
    {P::kFendrima, true, true, A::kSuiteValue, true, true, true, false, 31,
     true, false,
     false, false, true, PP::kNone, false, C::kHandOverToMenu, true, false, false,
     T::kKeyThenMenu, "KALUMER"},
    {P::kTalvero, true, true, A::kSuiteValue, true, true, true, false, 31,
     false, false,
     false, false, true, PP::kNone, false, C::kHandOverToMenu, true, false, false,
     T::kKeyThenMenu, "KALUMER"},
    {P::kQuentaro, true, true, A::kSuiteValue, true, false, true, false, 31,
     true, false,
     true, false, true, PP::kAbortOrContinue, false, C::kOptionMenu, false, false, false,
     T::kKeyThenMenu, "COST"},
    {P::kBrisalon, true, true, A::kSuiteValue, true, false, true, false, 31,
     true, false,
     true, false, false, PP::kAbortOrContinue, false, C::kOptionMenu, false, false, false,
     T::kKeyThenMenu, "COST"},
}};

}  // namespace

const ProgramVariant& program_variant(ProgramId id) {
  return kVariants[static_cast<int>(id)];
}

}  // namespace shop
