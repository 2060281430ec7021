#pragma once
// The press-sheet yield: how many press sheets one stock sheet gives laid with the grain as on
// the stock sheet (A), laid across it (B), or by a Dutch cut, in which k strips as wide as the
// press sheet's first dimension are cut off one side of the stock sheet with the grain the same
// and the remainder is cut the opposite way (D1 with the strips taken from the stock sheet's
// first dimension, D2 from its second). All lengths are whole thousandths of an inch, so an
// exact fit is always found (25.8 x 30 holds nine 8.6 x 10 grain same).
#include "common/records/sheet_size.h"

namespace shop::estimating {

struct Yields {
  int grain_same = 0;        // A
  int grain_opposite = 0;    // B
  int dutch_first = 0;       // D1: strips from the stock sheet's first dimension
  int strips_first = 0;      // k1
  int dutch_second = 0;      // D2: strips from its second dimension
  int strips_second = 0;     // k2

  bool has_dutch_cut() const { return dutch_first + dutch_second != 0; }
  // The Dutch cut offered: the larger of D1 and D2 (D2 when they are equal).
  int dutch_cut() const { return dutch_first > dutch_second ? dutch_first : dutch_second; }
  bool dutch_from_first_dimension() const { return dutch_first > dutch_second; }
  int dutch_strips() const { return dutch_from_first_dimension() ? strips_first : strips_second; }
  bool fits_some_way() const {
    return grain_same + grain_opposite + dutch_first + dutch_second != 0;
  }
  friend bool operator==(const Yields&, const Yields&) = default;
};

enum class YieldOutcome {
  kComputed,       // the yields below
  kPressTooLarge,  // longer than both stock dimensions or larger in area: clear the press sheet
  kPressMissing,   // a press dimension is 0: back to the press-size entry
  kNoFit,          // the press sheet fits in no way: clear it
};

struct YieldComputation {
  YieldOutcome outcome = YieldOutcome::kComputed;
  Yields yields;
};

// A = INT(SW/PW) x INT(SL/PL) when the press sheet fits grain same, B = INT(SL/PW) x INT(SW/PL)
// when it fits grain opposite. Dutch cuts are tried only when at least one press sheet's area is
// left over after the better of A and B; for each strip count k the yield is
// k x INT(SL/PL) + INT((SW - k x PW)/PL) x INT(SL/PW) (the last term only when PL fits the
// remainder), the first best k kept; the same with the stock sheet turned. The Dutch cut is
// kept only when it beats both A and B.
YieldComputation compute_press_sheet_yield(SheetSize stock, SheetSize press);

// The cutting choice of a part: method "A", "B", "C" or blank, number out, number up.
struct CutChoice {
  char method = ' ';
  int number_out = 0;
  int number_up = 0;
  friend bool operator==(const CutChoice&, const CutChoice&) = default;
};

// The number out that a method gives: A, B, the Dutch cut for "C"; 0 for any other method.
int number_out_for(char method, const Yields& yields);

// A method that may stand: "A", "B" or "C" with a yield above 0.
bool method_stands(char method, const Yields& yields);

// How the yield screen opens for a part, given the yields and the cut the part held.
struct YieldScreenStart {
  CutChoice cut;
  bool same_sheet = false;      // press sheet equals stock sheet: method "A", one out, no entry
  bool ask_method = false;      // run the method entry before the prompt
  bool ask_number_up = false;   // run the number-up entry before the prompt
  friend bool operator==(const YieldScreenStart&, const YieldScreenStart&) = default;
};

// The part's cut made to agree with the sheets: a held "C" without a Dutch cut is dropped; a
// held method takes its number out from the yields just computed (a new stock size changes
// it); the same sheet gives "A" and one out, and one up when nothing was chosen yet and the
// final size is the stock sheet. The method entry runs when nothing was chosen yet, and also
// when the held method does not stand (blank, or a yield of 0); the number-up entry runs when
// nothing was chosen yet. final_size is in thousandths.
YieldScreenStart start_yield_screen(const Yields& yields, SheetSize stock, SheetSize press,
                                    SheetSize final_size, CutChoice held);

}  // namespace shop::estimating
