/*
 * Computes how many press sheets a stock sheet gives and brings a part's held cut into line with
 * the result. Unusable sizes are turned away first; then the two straight layouts are counted, and
 * Dutch cuts are tried only if enough stock is left over. The resulting yields are passed to
 * start_yield_screen, which settles the method and number out and decides which entries the
 * estimator must make. No state is kept between calls, so the yields passed in must belong to the
 * same two sheets. A yield of 0 marks a method as unavailable throughout.
 */
#include "estimating/press_sheet_yield.h"

#include <cstdint>
#include <tuple>
#include <utility>

namespace shop::estimating {

namespace {

// The best Dutch cut with strips of width pw taken across `side` (the dimension cut into
// strips) of a stock sheet whose other dimension is `other`: yield and strip count.
std::pair<int, int> best_dutch_cut(long side, long other, long pw, long pl) {
  int best = 0;
  int strips = 0;
  if (pw > side) return {best, strips};
  // Press 3 x 4 on stock 10 x 10: one strip gives 2 + 1 x 3 = 5, two give 4 + 1 x 3 = 7, three
  // give 6 with a remainder too narrow to use. The result is 7 sheets from 2 strips, against 6 for
  // either straight layout.
  for (long k = 1; k <= side / pw; ++k) {
    long yield = k * (other / pl);
    const long remainder = side - k * pw;
    if (pl <= remainder) yield += (remainder / pl) * (other / pw);
    // The strict comparison keeps the smallest strip count among equal yields.
    if (k == 1 || yield > best) {
      best = static_cast<int>(yield);
      strips = static_cast<int>(k);
    }
  }
  return {best, strips};
}

}  // namespace

YieldComputation compute_press_sheet_yield(SheetSize stock, SheetSize press) {
  YieldComputation result;
  const long sw = stock.across, sl = stock.with, pw = press.across, pl = press.with;
  if ((pw > sw && pw > sl) || (pl > sw && pl > sl)) {
    result.outcome = YieldOutcome::kPressTooLarge;
    return result;
  }
  // The divisions below rely on both press dimensions being above 0.
  if (pw <= 0 || pl <= 0) {
    result.outcome = YieldOutcome::kPressMissing;
    return result;
  }
  // The areas are 64-bit because long may have only 32 bits: 50 x 50 inches is already
  // 2,500,000,000 square thousandths.
  const std::int64_t stock_area = static_cast<std::int64_t>(sw) * sl;
  const std::int64_t press_area = static_cast<std::int64_t>(pw) * pl;
  if (press_area > stock_area) {
    result.outcome = YieldOutcome::kPressTooLarge;
    return result;
  }

  Yields& y = result.yields;
  if (pw <= sw && pl <= sl) y.grain_same = static_cast<int>((sw / pw) * (sl / pl));
  if (pw <= sl && pl <= sw) y.grain_opposite = static_cast<int>((sl / pw) * (sw / pl));
  const int best = y.grain_same > y.grain_opposite ? y.grain_same : y.grain_opposite;

  if (stock_area - best * press_area >= press_area) {
    std::tie(y.dutch_first, y.strips_first) = best_dutch_cut(sw, sl, pw, pl);
    std::tie(y.dutch_second, y.strips_second) = best_dutch_cut(sl, sw, pw, pl);
  }
  const int dutch = y.dutch_cut();
  // A Dutch cut that only ties is dropped. All four values are cleared together, since
  // has_dutch_cut reads the yields and dutch_strips the counts.
  if (!(dutch > y.grain_same && dutch > y.grain_opposite)) {
    y.dutch_first = y.strips_first = y.dutch_second = y.strips_second = 0;
  }
  // Stock 20 x 5 with press 10 x 6 ends here: its area is small enough, but neither a straight
  // layout nor a strip holds a whole sheet.
  if (!y.fits_some_way()) result.outcome = YieldOutcome::kNoFit;
  return result;
}

int number_out_for(char method, const Yields& yields) {
  switch (method) {
    case 'A': return yields.grain_same;
    case 'B': return yields.grain_opposite;
    case 'C': return yields.dutch_cut();
    default: return 0;
  }
}

bool method_stands(char method, const Yields& yields) { return number_out_for(method, yields) > 0; }

YieldScreenStart start_yield_screen(const Yields& yields, SheetSize stock, SheetSize press,
                                    SheetSize final_size, CutChoice held) {
  YieldScreenStart start;
  CutChoice& cut = start.cut;
  cut = held;
  if (cut.method == 'C' && !yields.has_dutch_cut()) {
    cut.number_out = 0;
    cut.method = ' ';
  }
  // Judged after a "C" without a Dutch cut has lost its number out.
  const bool already_chosen = cut.number_up != 0 || cut.number_out != 0;
  start.same_sheet = press == stock;
  // already_chosen was settled before this sets the number out to 1, so a part with nothing chosen
  // is still asked for its number up.
  if (start.same_sheet) {
    cut.number_out = 1;
    cut.method = 'A';
  } else if (method_stands(cut.method, yields)) {
    // With "A", 4 out and 2 up held, a new stock yielding 6 changes the number out to 6 and asks
    // for nothing.
    cut.number_out = number_out_for(cut.method, yields);
  } else if (cut.method == 'A' || cut.method == 'B' || cut.method == 'C') {
    cut.number_out = 0;
  }
  if (cut.number_out == 0) cut.method = ' ';
  if (final_size == stock && cut.number_up == 0) cut.number_up = 1;
  start.ask_method = !start.same_sheet && (!already_chosen || !method_stands(cut.method, yields));
  start.ask_number_up = !already_chosen;
  return start;
}

}  // namespace shop::estimating
