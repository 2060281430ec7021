#pragma once
// SelectionCode: the 2-byte integer in bytes 218-219 of record 1 of the estimate work file that
// an estimate program writes just before it hands over, telling the next program which section
// to open. The same bytes are part 1's part number, so every save of part 1 puts 1 there; the
// value the next program reads is always that of the last hand-over.
#include <string_view>

namespace shop::estimating {

namespace selection_code {
constexpr int kAllSections = 0;          // all sections in order, from job specifications
constexpr int kJobSpecifications = 1;
constexpr int kPaper = 2;
constexpr int kJobClass = 3;
constexpr int kTypesetting = 4;          // 4-7 belong to the estimate sections program
constexpr int kCameraAndProofs = 5;
constexpr int kPlatesAndStripping = 6;
constexpr int kInks = 7;
constexpr int kBindery = 8;              // 8 and 9 belong to the bindery program
constexpr int kExtraCharges = 9;
constexpr int kCalculate = 10;           // never stored: record 1 gets status "*"
constexpr int kChangeStocks = 11;        // number of stocks or invoice description
constexpr int kAllFromStart = -1;        // all sections in order, started from the bindery menu
constexpr int kBackFromNext = -7;        // F5 on the first screen of the next program
}  // namespace selection_code

// The programs of the estimate road.
constexpr std::string_view kOrtelan = "ORTELAN";
constexpr std::string_view kHaskiro = "HASKIRO";
constexpr std::string_view kVek = "VEK";
constexpr std::string_view kVoska = "VOSKA";
constexpr std::string_view kKalumer = "KALUMER";
constexpr std::string_view kNuveltas = "NUVELTAS";

// The screens of the estimate menu program.
enum class OrtelanScreen {
  kSelectionMenu,
  kJobDescription,
  kJobSpecifications,
  kPaperPartChooser,
  kJobClassification,
};

// Where the estimate menu program begins for a code found in the work file, and the current
// choice it holds: 0 in the all-sections run, 1-3 for a single section, which then returns to
// the selection menu when it ends.
//   below 0     choice 0; -7 job classification, any other job specifications
//   0, 11       job description
//   1, 2, 3     job specifications, paper, job classification, as a single section
//   otherwise   the selection menu
struct OrtelanStart {
  OrtelanScreen screen;
  int current_choice;
  friend bool operator==(const OrtelanStart&, const OrtelanStart&) = default;
};
OrtelanStart ortelan_start(int code);

// The program the estimate menu program hands a code to: VEK for 0 and 4-7, HASKIRO for 8 and 9;
// empty for codes it does not hand over.
std::string_view ortelan_section_owner(int code);

// The bindery program's rule: ORTELAN for -1 and 0-3, VEK for any other negative code and for
// 4 and above.
std::string_view haskiro_section_owner(int code);

}  // namespace shop::estimating
